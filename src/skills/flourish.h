#pragma once

#include <functional>
#include <vector>

#include "data/block.h"
#include "engine/draw/picture.h"
#include "engine/scene/component.h"

namespace hx {

// Shows what a skill is doing at this moment. Nothing waits for it, and it changes nothing.
class Flourish : public Component {
public:
    // Authored. It runs once, when the fields below are set, and what it starts outlives this object.
    std::function<void(const Flourish&)> perform;

    // The blocks that the skill acts on, as they are before it does.
    std::vector<Vec2> places;
    std::vector<Block::Color> colors;
    // A number whose meaning the skill's data class gives.
    int detail = 0;
    // The character whose skill it is.
    Picture head;
};

}  // namespace hx
