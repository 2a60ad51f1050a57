/*
 * Moves the particle to its target with a tween, and on arrival schedules its removal, plays the
 * count sound and runs the action if there is one.
 */
#include "stage/norma_effect.h"

#include "data/game_env.h"
#include "engine/anim/tween.h"
#include "framework/sound.h"

namespace hx {

bool NormaEffect::StartWithArg(Action action, int, double, const std::string&, bool, Vec2, Vec2 targetPos) {
    const NormaParticle& flight = normaParticleData;
    // When speed based, a distance of 6 at a value of 3 takes 2 seconds; otherwise the value is
    // the time itself.
    const float seconds = flight.isSpeedBased
                              ? glm::distance(object().WorldPosition(), targetPos) / flight.normaParticleDuration
                              : flight.normaParticleDuration;
    GameEnv::KeepFps60(seconds);
    TweenMove(object(), targetPos, seconds).WithEase(flight.normaParticleEase).OnComplete([this, action] {
        object().Destroy(normaParticleData.normaParticleDelay);
        PlayOneShot(Sound::ノルマカウントアップ音);
        if (action) action();
    });
    return true;
}

}  // namespace hx
