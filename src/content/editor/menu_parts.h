#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"

// What the settings panel and the level edit menu are both made of.
namespace hx::menu {

constexpr float rowWidth = 580;
constexpr float rowHeight = 64;
// A row's caption stands left of its control, so that the menu can be dragged by it.
constexpr float captionWidth = 250;
constexpr Vec2 controlSize{rowWidth - captionWidth, 58};

// Gives `root` a "Canvas" with a hidden scrolling window of that name and the help line "Description". Returns the
// window's content.
Node Window(Node root, std::string name, const std::string& titleId, std::function<void()> close);

// Rows under a heading; each hangs below the one before it.
class Section {
public:
    Section(Node content, std::string name);

    const Node node;

    // Gives the height of its middle, from the top of the section.
    float NewRow(float height);
    // Places a control at the right end of a new row, or in the next half of a row.
    Node Row(Node control);
    Node Half(Node control);
    // The same with a caption, which is the control's child "Caption".
    Node Captioned(Node control, const std::string& textId);
    // A slider of whole numbers, whose caption its logic writes.
    Node Slider(std::string name, int min, int max);

private:
    float rowMiddle = 0;
    bool isHalfTaken = false;
};

Node NumberField(Node parent, std::string name, Vec2 size = controlSize);

}  // namespace hx::menu
