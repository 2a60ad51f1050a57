/*
 * Supplies two kinds of motion. The first adds keys to an animation state, timed within that
 * state; the second attaches an IdleMotion, which poses its node each frame from a clock of its
 * own that runs on ambience time.
 */
#include "content/anim.h"

#include <cmath>

#include "engine/anim/ambience.h"

namespace hx::anim {
namespace {

// Poses its object by the time for which it has shown.
class IdleMotion : public Component {
public:
    using Pose = std::function<void(Object& target, float time)>;

    explicit IdleMotion(Pose pose) : pose(std::move(pose)) {}

private:
    // The clock advances before the pose is set, and the pose holds still while Ambience::Delta is
    // zero.
    void OnFrame() override { pose(object(), time += Ambience::Delta()); }

    const Pose pose;
    float time = 0;
};

Node Idle(Node target, IdleMotion::Pose pose) {
    target.Add<IdleMotion>(std::move(pose));
    return target;
}

float Wave(float time, float period) { return std::sin(time / period * 2 * pi); }

}  // namespace

Animator& OneShot(Node root) {
    auto& animator = root.Add<Animator>();
    root.Add<OneShotAnimator>();
    return animator;
}

AnimState& EndOneShot(AnimState& state) { return state.Call(state.length, &OneShotAnimator::EventTrigger_Destroy); }

AnimState& PopIn(AnimState& state, Node target, float start, float seconds) {
    // The scale is read while the state is built, so it must be set beforehand. At 0.8, with start
    // 0.1 and 0.3 seconds, the target grows from 0 at 0.1 to 0.8 at 0.4.
    return state.Key(target, Prop::Scale, {{start, 0}, {start + seconds, target->scale.y, Ease::OutBack}});
}

AnimState& PopOut(AnimState& state, Node target, float start, float seconds) {
    return state.Key(target, Prop::Scale, {{start, target->scale.y}, {start + seconds, 0, Ease::InBack}});
}

AnimState& FadeIn(AnimState& state, Node target, float start, float seconds) {
    return state.Key(target, Prop::Alpha, {{start, 0}, {start + seconds, 1, Ease::OutQuad}});
}

AnimState& FadeOut(AnimState& state, Node target, float start, float seconds) {
    return state.Key(target, Prop::Alpha, {{start, 1}, {start + seconds, 0, Ease::InQuad}});
}

AnimState& Bump(AnimState& state, Node target, float peak) {
    const float rest = target->scale.y;
    // A rest of 2 and a peak of 1.25 give 2.5 at three tenths of the length.
    return state.Key(target, Prop::Scale,
                     {{0, rest}, {state.length * 0.3f, rest * peak, Ease::OutQuad}, {state.length, rest}});
}

Node Bob(Node target, float height, float period) {
    return Idle(target, [=](Object& object, float time) { object.shift.y = height * Wave(time, period); });
}

Node Pulse(Node target, float amount, float period) {
    // The resting scale is taken once, so a scale set later is overwritten by the next pose.
    return Idle(target, [=, rest = target->scale](Object& object, float time) {
        object.scale = rest * (1 + amount * Wave(time, period));
    });
}

Node Sway(Node target, float degrees, float period) {
    return Idle(target, [=, rest = target->rotation](Object& object, float time) {
        object.rotation = rest + degrees * Wave(time, period);
    });
}

Node Spin(Node target, float degreesPerSecond) {
    // The remainder keeps the angle within one turn: 19 seconds at 20 degrees make 380, set as 20.
    // The node's earlier rotation is not kept.
    return Idle(target,
                [=](Object& object, float time) { object.rotation = std::fmod(time * degreesPerSecond, 360.0f); });
}

}  // namespace hx::anim
