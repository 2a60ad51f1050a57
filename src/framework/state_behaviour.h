#pragma once

#include <functional>
#include <map>
#include <typeinfo>

#include "engine/scene/component.h"
#include "framework/routine_wait.h"

namespace hx {

// The part of StateBehaviour that does not depend on the enumeration.
class StateMachine : public Component, protected RoutineWait {
protected:
    using yieldFunc = std::function<Routine()>;

    explicit StateMachine(const std::type_info& stateType) : stateType(stateType) {}

    // Forgets the wait and every state, and then lets the function register them. A running routine runs on.
    void initState(const std::function<void()>& initDicFunc);
    void AddRoutine(int state, yieldFunc func);
    void Update(int state);

private:
    void StepRoutine();
    void HandOver(int state);

    const std::type_info& stateType;
    Routine updateEnumrator;
    std::map<int, yieldFunc> stateDic;
    int loopCounter = 0;
};

// A component that runs one routine for each of its states. A routine yields nextFrame, seconds, a WaitWithCondition
// or a state, whose routine then starts in the same frame. When a routine ends, the next frame starts the one of the
// state that the owner passes then; the owner's own state field is never written from here.
template <class State>
class StateBehaviour : public StateMachine {
protected:
    StateBehaviour() : StateMachine(typeid(State)) {}

    // Both throw for a state that is registered already.
    void addState(State state, yieldFunc func) { AddRoutine(static_cast<int>(state), std::move(func)); }
    template <class Owner>
    void addState(State state, Routine (Owner::*routine)()) {
        addState(state, [this, routine] { return (static_cast<Owner*>(this)->*routine)(); });
    }

    // Call once a frame. Throws for a state without a routine.
    void updateState(State state) { Update(static_cast<int>(state)); }
};

}  // namespace hx
