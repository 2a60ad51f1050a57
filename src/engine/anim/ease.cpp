/*
 * Turns a progress or a time into an eased value. Eased settles the two ends itself and picks a
 * shape for the rest; Curve finds the two keys around a time and eases between them. For sine,
 * quad, cubic and back only the inward shape is written out, and Out and InOut derive the others.
 */
#include "engine/anim/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace hx {
namespace {

float Sine(float t) { return 1 - std::cos(t * pi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }

float Back(float t) {
    constexpr float overshoot = 1.70158f;
    // Negative below a t of about 0.63, which gives the pull backwards: about -0.1 at t = 0.42.
    return t * t * ((overshoot + 1) * t - overshoot);
}

// The outward and two-sided forms are the inward one, mirrored.
float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

// A fall and three ever smaller hops, all on the same parabola.
float Bounce(float t) {
    const float x = t * 2.75f;
    // Each hop meets 1 at both ends and dips in its middle to 1 minus the square of halfWidth:
    // 0.75, 0.9375, then about 0.984.
    const auto hop = [x](float middle, float halfWidth) { return 1 - Quad(halfWidth) + Quad(x - middle); };
    if (x < 1) return x * x;
    if (x < 2) return hop(1.5f, 0.5f);
    return x < 2.5f ? hop(2.25f, 0.25f) : hop(2.625f, 0.125f);
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Unset:
        case Ease::Linear: break;
        case Ease::Step: return 0;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::InOutBack: return InOut(Back, t);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * pi * 20 / 3);
        case Ease::OutBounce: return Bounce(t);
    }
    return t;
}

float Curve::operator()(float time) const {
    if (keys.empty()) return time;
    if (time < keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Keyframe& from = keys[i - 1];
        const Keyframe& to = keys[i];
        // Keys must ascend in time. The strict comparison sends the exact time of a key on to the
        // next pair, so two keys at one time make a jump and not a division by zero.
        if (time < to.time)
            return Lerp(from.value, to.value, Eased(to.ease, (time - from.time) / (to.time - from.time)));
    }
    return keys.back().value;
}

}  // namespace hx
