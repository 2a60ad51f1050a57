/*
 * Hooks sounds into an animation state: one on entry, others once playback has gone far enough.
 */
#include "framework/animator_audio_clip.h"

#include <memory>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/device/audio_source.h"

namespace hx {

AnimState& AnimatorAudioClip::AttachTo(AnimState& state) const {
    struct Visit {
        std::vector<DelayClip> delayClipList;
        float lastTime = 0;
        int rounds = 0;
    };
    // Both callbacks outlive this call and work on the same visit, so they share its ownership.
    const auto visit = std::make_shared<Visit>();

    state.OnEnter([visit, sounds = *this] {
        if (sounds.enterClip) PlayOneShot(*sounds.enterClip);
        *visit = {sounds.delayClips};
    });
    return state.Drive([visit, length = state.length](float time) {
        if (time < std::exchange(visit->lastTime, time)) ++visit->rounds;
        // Time falls when the state loops. With length 2, time 0.5 in the second round gives 1.25,
        // so a delay of 1.2 is due. A state without length starts at 1.
        const float progress = float(visit->rounds) + (length > 0 ? time / length : 1);
        const auto isDue = [progress](const DelayClip& sound) { return sound.delay <= progress; };
        for (const DelayClip& sound : visit->delayClipList) {
            if (isDue(sound)) PlayOneShot(sound.clip);
        }
        std::erase_if(visit->delayClipList, isDue);
    });
}

void AudioPlayWhenEnabled::OnEnable() {
    object().Get<AudioSource>()->Play();
    Log::Info("play");
}

}  // namespace hx
