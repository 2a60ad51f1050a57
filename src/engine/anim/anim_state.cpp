/*
 * Describes an animation state by chained calls, each of which adds to the state and returns it.
 * Key and FromTo become tracks, functions of time that write a property; Set, Show, Hide and Call
 * become actions on entering or at a set time; On, When and Then add ways to other states. Tracks,
 * actions and ways keep the order of the calls, whereas events are sorted by time.
 */
#include <algorithm>

#include "engine/anim/animator.h"

namespace hx {
namespace {

void Write(Object& object, Prop prop, float value) {
    switch (prop) {
        case Prop::ShiftX: object.shift.x = value; break;
        case Prop::ShiftY: object.shift.y = value; break;
        case Prop::Scale: object.scale = {value, value}; break;
        case Prop::ScaleX: object.scale.x = value; break;
        case Prop::ScaleY: object.scale.y = value; break;
        case Prop::Rotation: object.rotation = value; break;
        case Prop::Alpha: object.alpha = std::clamp(value, 0.0f, 1.0f); break;
        // A curve has no yes or no, so one that runs from 0 to 1 switches the object on when its
        // value reaches 0.5.
        case Prop::Active: object.SetActive(value >= 0.5f); break;
    }
}

// The object may be gone by the time this runs, so the reference is tested then and not when the
// setter is made.
std::function<void()> Setter(Ref<Object> object, Prop prop, float value) {
    return [object = std::move(object), prop, value] {
        if (object) Write(*object, prop, value);
    };
}

}  // namespace

AnimState::AnimState(Animator& animator, std::string name, float length)
    : name(std::move(name)), length(length), animator(animator) {}

Node AnimState::Root() const { return animator.object(); }

AnimState& AnimState::Key(Node target, Prop prop, Curve curve) {
    return Drive([object = Ref<Object>(*target), prop, curve = std::move(curve)](float time) {
        if (object) Write(*object, prop, curve(time));
    });
}

AnimState& AnimState::FromTo(Node target, Prop prop, float from, float to, Ease ease) {
    // The curve spans the state's whole length, so length must have its final value by now.
    return Key(target, prop, {{0, from}, {length, to, ease}});
}

AnimState& AnimState::Set(Node target, Prop prop, float value) { return OnEnter(Setter(*target, prop, value)); }

AnimState& AnimState::Show(Node target, float time) { return Call(time, Setter(*target, Prop::Active, 1)); }

AnimState& AnimState::Hide(Node target, float time) { return Call(time, Setter(*target, Prop::Active, 0)); }

AnimState& AnimState::Call(float time, std::function<void()> action) {
    // A time beyond the end is moved to the end: 5 in a state of length 2 becomes 2.
    time = std::min(time, length);
    // The place is behind all events of the same time, so those run in the order in which they
    // were added. After events at 0, 1 and 1, another at 1 becomes the fourth.
    events.insert(std::ranges::upper_bound(events, time, {}, &Event::time), {time, std::move(action)});
    return *this;
}

AnimState& AnimState::Loop() {
    loops = true;
    return *this;
}

AnimState& AnimState::Ambient() {
    isAmbient = true;
    return Loop();
}

AnimState& AnimState::Tag(std::string text) {
    tag = std::move(text);
    return *this;
}

AnimState& AnimState::Drive(std::function<void(float)> write) {
    tracks.push_back(std::move(write));
    return *this;
}

AnimState& AnimState::OnEnter(std::function<void()> action) {
    enterActions.push_back(std::move(action));
    return *this;
}

AnimState& AnimState::OnExit(std::function<void()> action) {
    exitActions.push_back(std::move(action));
    return *this;
}

AnimState& AnimState::On(std::string trigger, std::string next, Condition condition) {
    ways.push_back({std::move(trigger), std::move(next), std::move(condition)});
    return *this;
}

AnimState& AnimState::When(Condition condition, std::string next) {
    // The empty trigger marks a way that depends on its condition alone.
    ways.push_back({{}, std::move(next), std::move(condition)});
    return *this;
}

AnimState& AnimState::Then(std::string next, Condition condition) {
    // Differs from When only in the last flag, which On and When leave at its default.
    ways.push_back({{}, std::move(next), std::move(condition), true});
    return *this;
}

}  // namespace hx
