#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/draw/text.h"

namespace hx {
class DrawList;
}

// Diagnostic drawing over everything else. It lasts for the frame in which it is asked for.
namespace hx::Overlay {

// In screen pixels, the style's sizes too. The text starts at the rectangle's top left, and wraps at its width.
void Text(const Rect& area, std::string text, const TextStyle& style);
// In the world.
void Line(Vec2 from, Vec2 to, Rgba color);
void Box(const Rect& box, Rgba color);
void Circle(Vec2 centre, float radius, Rgba color);

void Draw(DrawList& list, const Affine& worldToScreen);

}  // namespace hx::Overlay
