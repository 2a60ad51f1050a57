#pragma once

#include <vector>

#include "engine/anim/ease.h"
#include "engine/scene/template.h"

namespace hx {

class Archive;

// The timings and curves of the pieces' moves, and the effects that the stage shows on units. Times are seconds.
struct CommonEffects {
    struct AnimationSet {
        // The falls that it is for, in cells, both ends included.
        int distanceFrom = 0;
        int distanceTo = 0;
        Curve move;
        // When set, it is used in place of the curve.
        Ease moveEase = Ease::Unset;
        // The picture's size over the move, as fractions of its own.
        Curve scaleX{{0, 1}};
        Curve scaleY{{0, 1}};

        void Fields(Archive& a);
    };

    // The game's own, read from its data folder on first use.
    static const CommonEffects& Authored();

    Template SkillStandByObjTemplate;
    Template EffectAppearObjTemplate;

    float gravityDurationFirst = 0.16f;
    float gravityIntervalDuration = 0.15f;
    float gravityDurationSpeedupMax = 3;
    int gravityDurationSpeedupThresholdA = 10;
    int gravityDurationSpeedupThresholdB = 40;
    int gravitySupplyHeight = 1;
    std::vector<AnimationSet> gravityAnimationSetFirst;

    float achillesDuration = 0.5f;
    AnimationSet achillesAnimationSet;

    float shuffleDuration = 0.5f;
    float shuffleInDuration = 0.5f;
    float shuffleStayDuration = 0.5f;
    float shuffleOutDuration = 0.5f;
    AnimationSet shuffleAnimationSet;
    float beforeShuffleWait = 0.3f;

    // The first set that is for the distance, or else the last.
    const AnimationSet& GetGravityAnimationSetFirst(int distance) const;
    // The factor on the times of a drop whose last piece waits so many intervals: long queues fall faster.
    float GetDurationRate(int interval) const;

    void Fields(Archive& a);
};

}  // namespace hx
