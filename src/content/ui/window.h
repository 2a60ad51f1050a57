#pragma once

#include <functional>
#include <string>

#include "content/ui/style.h"
#include "engine/scene/node.h"

namespace hx::ui {

// Dims all of the parent and stops every touch.
Node Backdrop(Node parent, float darkness = 0.62f);
// A red or blue ribbon with the heading "Label", which is empty for an empty id.
Node Ribbon(Node parent, const std::string& textId, float width, Hue hue = Hue::Red);
// Parchment in a gold rim, with a "Ribbon" across its top unless the id is empty. Keep what goes on it 36 from the
// edges and 80 from the top.
Node Parchment(Node parent, const std::string& titleId, Vec2 size);
// The red cross on a window's top right corner, named "Close".
Node CloseButton(Node window);

// How a window comes and goes.
struct WindowMotion {
    std::string openTrigger = "TrgWindow";
    std::string closeTrigger = "TrgWindowOFF";
    bool startsOpen = false;
    // Called when the opening or the closing has played to its end.
    std::function<void()> onOpened;
    std::function<void()> onClosed;
};

// Parchment over a backdrop, shrunk where the screen is too small for it. `root` must cover a Screen; it gets the child
// "Modal", shown only while the window is, and an Animator with the states Closed, Opening, Open and Closing. Open is
// tagged as a waiting loop. Returns the parchment.
Node Window(Node root, const std::string& titleId, Vec2 size, const WindowMotion& motion = {});
// The same around an empty node of that size, for looks of the caller's own.
Node Modal(Node root, Vec2 size, const WindowMotion& motion = {});

// Makes a button open or close the window whose animator is on `root`.
Node Opens(Node button, Node root, const WindowMotion& motion = {});
Node Closes(Node button, Node root, const WindowMotion& motion = {});
// Lets the back key press a button, whenever a finger could.
Node AnswersBackKey(Node button);
// A window's cross that closes it, by touch or by the back key.
Node WayOut(Node window, Node root, const WindowMotion& motion = {});

// A screen is destroyed the moment the flow leaves it. This lets its picture stay behind and fade away.
void FadesWhenDismissed(Node screen);

}  // namespace hx::ui
