#pragma once

#include <string>

#include "engine/core/math.h"

namespace hx {
class DrawList;
}

// Diagnostic drawing over everything else. It lasts for the frame in which it is asked for.
namespace hx::Overlay {

// In screen pixels; the text starts at the rectangle's top left.
void Text(const Rect& area, std::string text, Rgba color = white);
// In the world.
void Line(Vec2 from, Vec2 to, Rgba color);
void Box(const Rect& box, Rgba color);
void Circle(Vec2 centre, float radius, Rgba color);

void Draw(DrawList& list, const Affine& worldToScreen);

}  // namespace hx::Overlay
