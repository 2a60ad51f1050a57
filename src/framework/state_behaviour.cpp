/*
 * Runs one coroutine at a time, chosen by the state number that the caller passes. Update makes a
 * routine when none is held, then either counts down the current wait or steps the routine. What a
 * step yields becomes the next wait or a jump to another state, and loopCounter counts those jumps
 * since a routine last ran to its end.
 */
#include "framework/state_behaviour.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace hx {

void StateMachine::initState(const std::function<void()>& initDicFunc) {
    ResetWait();
    stateDic.clear();
    initDicFunc();
}

void StateMachine::AddRoutine(int state, yieldFunc func) {
    if (!stateDic.emplace(state, std::move(func)).second) {
        throw std::invalid_argument(Format("state {0} of {1} is registered twice", state, TypeName(stateType)));
    }
}

void StateMachine::Update(int state) {
    if (!updateEnumrator) {
        const auto found = stateDic.find(state);
        if (found == stateDic.end()) {
            throw std::out_of_range(Format("state {0} of {1} has no routine", state, TypeName(stateType)));
        }
        // The state is looked up only here, so a different number passed while a routine is held
        // goes unnoticed.
        updateEnumrator = found->second();
    }

    if (IsWaiting()) {
        CountDownWait();
    } else {
        StepRoutine();
    }
}

void StateMachine::StepRoutine() {
    if (!updateEnumrator.Step()) {
        loopCounter = 0;
        updateEnumrator = {};
        return;
    }

    Routine::Yield& yielded = updateEnumrator.Current();
    if (std::holds_alternative<WaitForSeconds>(yielded)) {
        Log::Info("WaitForSeconds は使えません!!!");
    } else if (const auto* next = std::get_if<StateValue>(&yielded); next && *next->type == stateType) {
        HandOver(next->value);
    } else {
        BeginWait(yielded);
    }
}

void StateMachine::HandOver(int state) {
    // Update looks up a state only when no routine is held, so the old one has to go first. The
    // state came by value and survives the routine that yielded it.
    updateEnumrator = {};
    if (loopCounter++ < maxHandOvers) {
        Update(state);
    } else {
        Log::Info("force loop break");
    }
}

}  // namespace hx
