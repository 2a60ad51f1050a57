#pragma once

#include "engine/anim/ease.h"
#include "framework/effect_with_arg.h"

namespace hx {

// How a goal particle flies.
struct NormaParticle {
    Ease normaParticleEase = Ease::Linear;
    // Seconds, or world units a second when it is speed based.
    float normaParticleDuration = 0;
    // How long the particle lingers after it has arrived.
    float normaParticleDelay = 0;
    bool isSpeedBased = false;
};

// The particle that flies from a counted piece to its goal's icon, and runs its action on arrival.
class NormaEffect : public EffectWithArg {
public:
    NormaParticle normaParticleData;

    bool StartWithArg(Action action, int num, double dec, const std::string& str, bool sw, Vec2 pos,
                      Vec2 targetPos) override;
};

}  // namespace hx
