#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "framework/sound.h"

namespace hx {

class AnimState;

// The sounds of an animation state. Each plays once a visit, however often the state loops.
struct AnimatorAudioClip {
    struct DelayClip {
        Sound clip;
        // A fraction of the state's length.
        float delay;
    };

    std::optional<Sound> enterClip;
    std::vector<DelayClip> delayClips;

    AnimState& AttachTo(AnimState& state) const;
};

// Starts the audio source on its object whenever that is shown.
class AudioPlayWhenEnabled : public Component {
    void OnEnable() override;
};

}  // namespace hx
