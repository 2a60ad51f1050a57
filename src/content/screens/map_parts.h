#pragma once

#include <string>

#include "content/ui/ui.h"
#include "engine/core/format.h"

namespace hx {
class NormaInject;
}

// What the chapter map and its windows have in common.
namespace hx::ui {

// Parchment for a long list: tall in portrait and wide in landscape, so its contents hang on its edges.
Node ListWindow(Node root, const std::string& titleId, const WindowMotion& motion = {});

// A counter's plate with the picture "Icon" over its left end.
Node CounterPlate(Node parent, std::string name, Picture icon, float width);
// Such a plate that follows the player's coins.
Node CoinPlate(Node parent, float width);

struct Fraction {
    Node part;
    Node whole;
};
// Two Numbers on either side of a stroke.
Fraction NumberOutOf(Node parent, Vec2 position, Digits digits, float height);

// The word for a chapter and a "Number", on a small gold plate. Chapter 0 is the prologue.
Node ChapterPlate(Node parent);
// Marks where the player is.
Node PlayerPin(Node parent);
// A unit's "Portrait" on a disc.
Node PortraitDisc(Node parent, Hue hue, float size);

// The widgets show and hide a picture; what lies behind it comes and goes with it.
void ShowWith(Node slot, Node picture);
// A level's goals under their caption.
Node GoalWell(Node parent, NormaInject& goals);

}  // namespace hx::ui
