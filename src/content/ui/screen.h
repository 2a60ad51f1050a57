#pragma once

#include <optional>

#include "engine/scene/node.h"

// A screen has four layouts. What they may count on, in reference pixels:
//
//     phone        720 wide, 1232 high or more        wide tablet   960 high, 920 wide or more
//     tablet       1200 high, 700 wide or more        wide phone    828 high, 1200 wide or more
namespace hx::ui {

// Makes the node a canvas that covers the screen and follows its shape.
Node Screen(Node root, int layer, int order = 0);
// Makes the node a canvas in the world, so that an effect on the board is authored in reference pixels.
Node InWorld(Node root, int layer, int order = 0);

// Where an element stands in one layout. Without a size it keeps the one that it has.
struct Place {
    Vec2 anchor = Anchor::centre;
    Vec2 position{};
    float scale = 1;
    std::optional<Vec2> size;
};

// Gives an element below a Screen its place in each layout. Its size, pivot and rotation must be set before; animate
// its shift, or a child's scale.
Node ByAspect(Node element, const Place& phone, const Place& tablet, const Place& wideTablet, const Place& widePhone);
Node ByAspect(Node element, const Place& portrait, const Place& landscape);
// Keeps an element where it is, and shrinks it in each layout that has less room than it needs.
Node ShrinkToScreen(Node element, Vec2 needed);
// Turns a Row into a column in landscape, or a Column into a row.
Node TurnInLandscape(Node group);

}  // namespace hx::ui
