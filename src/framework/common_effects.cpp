#include "framework/common_effects.h"

namespace hx {

const CommonEffects::AnimationSet& CommonEffects::GetGravityAnimationSetFirst(int distance) const {
    for (const AnimationSet& set : gravityAnimationSetFirst) {
        if (set.distanceFrom <= distance && distance <= set.distanceTo) return set;
    }
    return gravityAnimationSetFirst.at(gravityAnimationSetFirst.size() - 1);
}

float CommonEffects::GetDurationRate(int interval) const {
    const int from = gravityDurationSpeedupThresholdA;
    const int to = gravityDurationSpeedupThresholdB;
    if (interval <= from) return 1;
    if (interval > to) return 1 / gravityDurationSpeedupMax;
    return 1 / Lerp(1.0f, gravityDurationSpeedupMax, float(interval - from) / float(to - from));
}

}  // namespace hx
