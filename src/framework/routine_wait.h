#pragma once

#include <functional>

#include "engine/core/routine.h"

namespace hx {

// What a hand-stepped routine is waiting for. A wait is first counted down in the call after the yield, and the call
// that ends it does not step the routine.
class RoutineWait {
public:
    enum class StateState { Normal, WaitForSeconds, WaitForSecondsWithCondition };

    // Hand-overs beyond this many are refused, so that routines which pass to each other cannot hang a frame.
    static constexpr int maxHandOvers = 20;

    // Whether the last conditional wait was ended by its condition, and not by its time-out.
    bool isWaitSkip = false;

protected:
    bool IsWaiting() const { return stateState != StateState::Normal; }
    // False when the value asks for no wait.
    bool BeginWait(Routine::Yield& yielded);
    void CountDownWait();
    void ResetWait();

    StateState stateState = StateState::Normal;
    float stateTimeWait = 0;

private:
    void EndWait();

    std::function<bool()> stateWaitFunc;
};

}  // namespace hx
