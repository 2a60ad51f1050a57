#pragma once

#include <vector>

#include "framework/one_shot_animator.h"

namespace hx {

// The root of the effect that plays when units match in a shape.
class Match_Anms : public Component {
public:
    // Seconds that the stage lingers after several matches at once have reached their waiting loops.
    float 連続マッチ余韻秒数 = 0.3f;
    // Each carries one unit of the shape during the animation.
    std::vector<Ref<Object>> ユニットノード;

    Ref<OneShotAnimator> Anime() const { return object().Get<OneShotAnimator>(); }
};

}  // namespace hx
