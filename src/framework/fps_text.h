#pragma once

#include "engine/scene/component.h"

namespace hx {

// Writes the frame rate into the label on its object, twice a second.
class FpsText : public Component {
    void OnFrame() override;

    int frameCount = 0;
    float prevTime = 0;
};

}  // namespace hx
