/*
 * Runs state graphs frame by frame. StepAll walks a list that OnEnable fills, and Step either
 * takes a way out of the current state or advances its time, which writes its tracks and raises
 * its events. A state is entered only through Enter, which counts entries. Actions and events may
 * play another state or disable the animator, so the code checks that count and current before it
 * goes on.
 */
#include "engine/anim/animator.h"

#include <algorithm>

#include "engine/anim/ambience.h"
#include "engine/core/guarded.h"
#include "engine/core/local.h"

namespace hx {
namespace {

// States of no length may lead to each other in a ring; the frame must end all the same.
constexpr int mostWaysInAFrame = 8;

struct Animators {
    std::vector<Ref<Animator>> running;
};

}  // namespace

// A deque never moves its elements when it grows at the end, so the references given out here, and
// current, stay valid as more states are added.
AnimState& Animator::State(std::string name, float length) {
    return states.emplace_back(*this, std::move(name), length);
}

Animator& Animator::OnAny(std::string trigger, std::string next, AnimState::Condition condition) {
    anyWays.push_back({std::move(trigger), std::move(next), std::move(condition)});
    return *this;
}

void Animator::SetTrigger(std::string_view name) {
    if (std::ranges::find(triggers, name) == triggers.end()) triggers.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) { std::erase(triggers, name); }

void Animator::SetInteger(std::string_view name, int value) { values[std::string(name)] = value; }

int Animator::GetInteger(std::string_view name) const {
    const auto found = values.find(name);
    return found == values.end() ? 0 : found->second;
}

void Animator::Play(std::string_view state, bool rewind) {
    AnimState& next = Named(state);
    if (rewind || current != &next) Enter(next);
}

std::string_view Animator::StateName() const { return current ? current->name : std::string_view{}; }

AnimState& Animator::Named(std::string_view name) {
    const auto found = std::ranges::find(states, name, &AnimState::name);
    if (found == states.end()) throw std::logic_error("no animation state is named \"" + std::string(name) + "\"");
    return *found;
}

// Before OnStart this only lists the animator. isListed keeps it from being listed twice when it
// is disabled and enabled again between two sweeps of StepAll.
void Animator::OnEnable() {
    if (!std::exchange(isListed, true)) Local<Animators>().running.emplace_back(this);
    if (hasBegun) Begin();
}

void Animator::OnDisable() { current = nullptr; }

// The first state waits for the start, when all the components that its events call have been created.
void Animator::OnStart() {
    hasBegun = true;
    Begin();
}

void Animator::Begin() {
    if (!current && HasStates()) Enter(states.front());
}

void Animator::StepAll(float seconds) {
    auto& animators = Local<Animators>().running;
    // The index and the size read anew let an action enable another animator, which appends to
    // this list and may move it.
    for (size_t i = 0; i < animators.size(); ++i) {
        Animator* animator = animators[i].Get();
        if (animator && animator->IsRunning()) Guarded(animator, [&] { animator->Step(seconds); });
    }
    // The flag is cleared together with the entry, so a later OnEnable lists the animator again.
    std::erase_if(animators, [](const Ref<Animator>& animator) {
        return !animator || !(animator->isListed = animator->IsRunning());
    });
}

void Animator::Step(float seconds) {
    Begin();
    if (!current) return;
    // A state that is entered now shows its first picture for this frame.
    if (!TakeWayOut()) Advance((current && current->isAmbient ? Ambience::Delta() : seconds) * speed);
    // A state without length has ended as soon as it is entered, so its way out can be taken in
    // the same frame.
    for (int ways = 0; ways < mostWaysInAFrame && hasEnded && TakeWayOut(); ++ways) {
    }
}

bool Animator::TakeWayOut() {
    if (!current) return false;
    for (const auto* ways : {&anyWays, &current->ways}) {
        for (const AnimState::Way& way : *ways) {
            if (way.waitsForEnd && !hasEnded) continue;
            if (!way.trigger.empty() && std::ranges::find(triggers, way.trigger) == triggers.end()) continue;
            if (way.condition && !way.condition(*this)) continue;
            ResetTrigger(way.trigger);
            Enter(Named(way.next));
            return true;
        }
    }
    return false;
}

void Animator::Enter(AnimState& state) {
    if (const AnimState* left = std::exchange(current, nullptr)) {
        for (const auto& action : left->exitActions) action();
    }
    current = &state;
    time = 0;
    nextEvent = 0;
    hasEnded = false;
    const int entry = ++entries;
    // An action may play another state, which the rest of them would spoil.
    for (const auto& action : state.enterActions) {
        if (entry == entries) action();
    }
    if (entry == entries && current) Advance(0);
}

void Animator::Advance(float seconds) {
    const AnimState& state = *current;
    // Without a length the loop below could never bring time under it.
    const bool loops = state.loops && state.length > 0;
    if (hasEnded && !loops) return;

    // An event may hide the object or play another state, which ends this one's turn.
    const auto isStillPlaying = [this, entry = entries] { return current && entry == entries; };
    const auto raiseEventsUpTo = [&](float until) {
        // The scan stops at the first later event, so events must lie in ascending time. nextEvent
        // moves on before the action runs, so the reset made by an Enter inside it is kept.
        while (isStillPlaying() && nextEvent < state.events.size() && state.events[nextEvent].time <= until) {
            state.events[nextEvent++].action();
        }
    };

    time += seconds;
    // Taken before the wrap, so a looping state also counts as ended in the step that closes a
    // round: with length 1, going from 0.75 by 0.5 gives 1.25, hasEnded is true and time becomes
    // 0.25.
    hasEnded = time >= state.length;
    while (loops && time >= state.length) {
        raiseEventsUpTo(state.length);
        if (!isStillPlaying()) return;
        time -= state.length;
        nextEvent = 0;
    }
    time = std::min(time, state.length);
    for (const auto& track : state.tracks) track(time);
    raiseEventsUpTo(time);
}

AnimState::Condition IfBool(std::string name, bool on) {
    return [name = std::move(name), on](const Animator& animator) { return animator.GetBool(name) == on; };
}

AnimState::Condition IfAtLeast(std::string name, int value) {
    return [name = std::move(name), value](const Animator& animator) { return animator.GetInteger(name) >= value; };
}

}  // namespace hx
