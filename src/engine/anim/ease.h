#pragma once

#include <initializer_list>
#include <vector>

namespace hx {

// Unset eases like Linear; it lets data say "use the curve instead". Step holds the old value to the very end.
enum class Ease {
    Unset,
    Linear,
    Step,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce
};

// Bends a progress from 0 to 1.
float Eased(Ease ease, float t);

// A value at a time, and the easing of the way to it from the key before.
struct Keyframe {
    float time = 0;
    float value = 0;
    Ease ease = Ease::InOutSine;
};

// A value over time. It holds its first value before the first key and its last after the last.
struct Curve {
    std::vector<Keyframe> keys;

    Curve() = default;
    Curve(std::initializer_list<Keyframe> keys) : keys(keys) {}

    // An empty curve gives the time itself.
    float operator()(float time) const;
};

}  // namespace hx
