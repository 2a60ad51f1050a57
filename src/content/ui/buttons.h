#pragma once

#include <optional>
#include <string>

#include "content/ui/style.h"
#include "engine/draw/picture.h"
#include "engine/scene/node.h"

namespace hx {
class ButtonDependencies;
}

// A button clicks when it is tapped. Its looks are its child "Face", which sinks when pressed; more may be added there.
namespace hx::ui {

// A capsule with the label "Face/Label", which is empty for an empty id. It turns grey while it is not interactable.
Node Button(Node parent, const std::string& textId, Hue hue, Vec2 size = {320, 84});
inline Node PrimaryButton(Node parent, const std::string& textId, Vec2 size = {340, 92}) {
    return Button(parent, textId, Hue::Green, size);
}
// Puts a picture at a capsule's left end, and moves the label aside.
Node WithIcon(Node button, Picture icon);

// A gold-rimmed button with the picture "Face/Icon". It turns grey like a capsule.
Node RoundButton(Node parent, Picture icon, Hue hue = Hue::Blue, float width = 92);
Node SquareButton(Node parent, Picture icon, Hue hue = Hue::Purple, float width = 116);
// Any picture as a button, no smaller to the touch than a fingertip.
Node PictureButton(Node parent, Picture picture);
// A button with an empty face, for looks of the caller's own.
Node BareButton(Node parent, std::string name, Vec2 size);
// Makes such a button of a node that is there already, as the root of a template is.
Node AsButton(Node node);

// The companion through which a screen shows and hides its button, or else `shown`. It has no click guard, which would
// switch the button on again after the screen has switched it off.
ButtonDependencies& Companion(Node button, std::optional<Node> shown = {});

}  // namespace hx::ui
