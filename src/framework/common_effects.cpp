/*
 * Reads the effect settings from JSON and answers two questions about falling pieces: which
 * animation suits a distance, and how much a long queue shortens the times. Fields ties each
 * member to its key and then checks the values that the look-ups depend on.
 */
#include "framework/common_effects.h"

#include <algorithm>

#include "engine/core/local.h"
#include "engine/json/json.h"

namespace hx {

const CommonEffects& CommonEffects::Authored() {
    struct Asset {
        // The file is read when Local makes the Asset, so later calls reuse the loaded settings.
        CommonEffects effects = Json::Load<CommonEffects>("data/common_effects.json");
    };
    return Local<Asset>().effects;
}

void CommonEffects::AnimationSet::Fields(Archive& a) {
    a("distanceFrom", distanceFrom);
    a("distanceTo", distanceTo);
    a("move", move);
    a("moveEase", moveEase);
    a("scaleX", scaleX);
    a("scaleY", scaleY);
}

void CommonEffects::Fields(Archive& a) {
    a("SkillStandByObjTemplate", SkillStandByObjTemplate);
    a("EffectAppearObjTemplate", EffectAppearObjTemplate);
    a("gravityDurationFirst", gravityDurationFirst);
    a("gravityIntervalDuration", gravityIntervalDuration);
    a("gravityDurationSpeedupMax", gravityDurationSpeedupMax);
    a("gravityDurationSpeedupThresholdA", gravityDurationSpeedupThresholdA);
    a("gravityDurationSpeedupThresholdB", gravityDurationSpeedupThresholdB);
    a("gravitySupplyHeight", gravitySupplyHeight);
    a("gravityAnimationSetFirst", gravityAnimationSetFirst);
    a("achillesDuration", achillesDuration);
    a("achillesAnimationSet", achillesAnimationSet);
    a("shuffleDuration", shuffleDuration);
    a("shuffleInDuration", shuffleInDuration);
    a("shuffleStayDuration", shuffleStayDuration);
    a("shuffleOutDuration", shuffleOutDuration);
    a("shuffleAnimationSet", shuffleAnimationSet);
    a("beforeShuffleWait", beforeShuffleWait);

    // GetGravityAnimationSetFirst falls back on the last set, so there must be one.
    if (gravityAnimationSetFirst.empty()) a.Fault("expected at least one set in \"gravityAnimationSetFirst\"");
    gravitySupplyHeight = std::max(gravitySupplyHeight, 1);
}

const CommonEffects::AnimationSet& CommonEffects::GetGravityAnimationSetFirst(int distance) const {
    for (const AnimationSet& set : gravityAnimationSetFirst) {
        // Where ranges overlap, the earlier set wins. With sets for 1 to 2 and 3 to 5, a distance
        // of 9 gets the second.
        if (set.distanceFrom <= distance && distance <= set.distanceTo) return set;
    }
    return gravityAnimationSetFirst.at(gravityAnimationSetFirst.size() - 1);
}

float CommonEffects::GetDurationRate(int interval) const {
    const int from = gravityDurationSpeedupThresholdA;
    const int to = gravityDurationSpeedupThresholdB;
    if (interval <= from) return 1;
    if (interval > to) return 1 / gravityDurationSpeedupMax;
    // The speed is interpolated, and the rate is its inverse. With thresholds 10 and 40 and a
    // maximum of 3, interval 25 is halfway: speed 2, rate 0.5. The tests above leave only
    // intervals past `from` and up to `to`, so the divisor is above 0.
    return 1 / Lerp(1.0f, gravityDurationSpeedupMax, float(interval - from) / float(to - from));
}

}  // namespace hx
