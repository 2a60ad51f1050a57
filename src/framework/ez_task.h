#pragma once

#include "engine/scene/component.h"
#include "framework/routine_wait.h"

namespace hx::Qento {

// A routine that belongs to no state machine, stepped by its owner with the same waits. A routine that it yields takes
// its place for good. The task ends when its work object is destroyed, as the routine is usually a member of that.
class EzTask : public RoutineWait {
public:
    explicit EzTask(Routine task, Ref<Component> work = nullptr);

    const Ref<Component>& GetWorkObject() const { return workObject; }
    // Call once a frame; false once there is no routine any more. A routine given here replaces the running one.
    bool updateState(Routine task = {});

private:
    void StepRoutine();
    void HandOver(Routine next);

    Routine updateEnumrator;
    // A routine that was replaced in its wait. The wait runs on, and its condition may read that routine's locals.
    Routine waitOwner;
    Ref<Component> workObject;
    bool hasWorkObject;
    int loopCounter = 0;
};

}  // namespace hx::Qento
