#pragma once

#include "engine/scene/component.h"

namespace hx {

// Sounds the particles on its object through the audio source there: a launch when their number rises, a burst when it
// falls.
class Fireworks : public Component {
    void OnFrame() override;

    int pre = 0;
};

}  // namespace hx
