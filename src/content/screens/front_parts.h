#pragma once

#include <string>

#include "content/screens/map_parts.h"

// What the title, the popup and the result screens have in common.
namespace hx::ui {

// A slowly turning sunburst.
Node Rays(Node parent, float size, Rgba color);
// Sparks that come and go all over an area.
Node Twinkles(Node parent, Vec2 area, float rate);
// The stage's word and its number on a gold plate. The number is filled when `screen` is restarted.
Node StagePlate(Node parent, Node screen);
// A one-shot that puts a breaking heart in the place of a window when its button is clicked.
Node HeartBreak(Node parent, Node button, Node window);

}  // namespace hx::ui

namespace hx {

class PopupCanvas;

// The popup's own windows, all closed.
Node BuildDocumentWindow(Node parent, const std::string& name);
void BuildTermsWindow(Node root, PopupCanvas& popup, Node terms, Node privacy);
void BuildBetaWindow(Node parent, PopupCanvas& popup);

}  // namespace hx
