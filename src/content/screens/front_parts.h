#pragma once

#include <string>

#include "content/screens/map_parts.h"

// What the title, the popup and the result screens have in common.
namespace hx::ui {

// Lets the back key press a button, whenever a finger could.
Node AnswersBackKey(Node button);
// A window's cross that closes it, by touch or by the back key.
Node WayOut(Node window, Node root, const std::string& closeTrigger = WindowMotion().closeTrigger);
// For a screen that is destroyed as soon as it is answered: lets its window outlive it and shrink away.
void LingerAndClose(Node modal);

// A slowly turning sunburst.
Node Rays(Node parent, float size, Rgba color);
// Sparks that come and go all over an area.
Node Twinkles(Node parent, Vec2 area, float rate);
// The stage's word and its number on a gold plate. The number is filled when `screen` is restarted.
Node StagePlate(Node parent, Node screen);
// A one-shot that covers the screen with a breaking heart when the button is clicked.
Node HeartBreak(Node parent, Node button);

}  // namespace hx::ui

namespace hx {

class PopupCanvas;

// The popup's own windows, all closed.
Node BuildDocumentWindow(Node parent, const std::string& name);
void BuildTermsWindow(Node root, PopupCanvas& popup, Node terms, Node privacy);
void BuildBetaWindow(Node parent, PopupCanvas& popup);

}  // namespace hx
