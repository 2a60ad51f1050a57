/*
 * Keeps the wait of a routine: BeginWait turns a yielded value into a time and perhaps a
 * condition, and CountDownWait takes off the frame's time until either ends it.
 */
#include "framework/routine_wait.h"

#include "engine/core/time.h"

namespace hx {
namespace {

float SecondsIn(const Routine::Yield& yielded) {
    if (const auto* seconds = std::get_if<float>(&yielded)) return *seconds;
    if (const auto* seconds = std::get_if<int>(&yielded)) return float(*seconds);
    // Any other kind of yielded value counts as no wait, as do zero and negative seconds.
    return 0;
}

}  // namespace

bool RoutineWait::BeginWait(Routine::Yield& yielded) {
    if (auto* conditional = std::get_if<WaitWithCondition>(&yielded)) {
        stateState = StateState::WaitForSecondsWithCondition;
        stateTimeWait = conditional->wait;
        // Moved out of the yielded value, which is left without its condition.
        stateWaitFunc = std::move(conditional->waitFunc);
        isWaitSkip = false;
    } else if (const float seconds = SecondsIn(yielded); seconds > 0) {
        stateState = StateState::WaitForSeconds;
        stateTimeWait = seconds;
    }
    return IsWaiting();
}

void RoutineWait::CountDownWait() {
    // Noted first, because EndWait resets the state.
    const bool isConditional = stateState == StateState::WaitForSecondsWithCondition;
    stateTimeWait -= Time::Delta();
    if (stateTimeWait <= 0) EndWait();

    // The condition is asked even when the time has just run out, and then it wins.
    if (isConditional && stateWaitFunc()) {
        EndWait();
        isWaitSkip = true;
    }
}

void RoutineWait::ResetWait() {
    EndWait();
    stateWaitFunc = nullptr;
    isWaitSkip = false;
}

// Leaves the condition in place, since CountDownWait may still call it afterwards.
void RoutineWait::EndWait() {
    stateState = StateState::Normal;
    stateTimeWait = 0;
}

}  // namespace hx
