/*
 * Steps a routine once per updateState call and interprets what it yields. A yielded routine goes
 * through HandOver, which steps it within the same call, and other values are offered to
 * BeginWait.
 */
#include "framework/ez_task.h"

#include "engine/core/log.h"

namespace hx::Qento {
namespace {

// Kinds other than these four pass without a message.
void LogUnsupported(const Routine::Yield& yielded) {
    const auto report = [](const auto& value, std::string_view type) {
        Log::Info("Qento.State:{0}:{1} はサポートしていません", value, type);
    };
    if (const auto* seconds = std::get_if<float>(&yielded)) report(*seconds, "float");
    if (const auto* seconds = std::get_if<int>(&yielded)) report(*seconds, "int");
    if (const auto* wait = std::get_if<WaitForSeconds>(&yielded)) report(wait->seconds, "WaitForSeconds");
    if (const auto* state = std::get_if<StateValue>(&yielded)) report(state->value, TypeName(*state->type));
}

}  // namespace

EzTask::EzTask(Routine task, Ref<Component> work)
    : updateEnumrator(std::move(task)), workObject(std::move(work)), hasWorkObject(bool(workObject)) {}

bool EzTask::updateState(Routine task) {
    if (!IsWaiting()) {
        waitOwner = {};
    } else if (task && !waitOwner) {
        waitOwner = std::move(updateEnumrator);
    }
    if (task) updateEnumrator = std::move(task);

    // The flag tells a work object that has been destroyed from one that was never given. This
    // check comes before the wait, so a wait cannot outlive the object.
    if (hasWorkObject && !workObject) {
        updateEnumrator = {};
    } else if (IsWaiting()) {
        CountDownWait();
    } else if (updateEnumrator) {
        StepRoutine();
    }
    return bool(updateEnumrator);
}

void EzTask::StepRoutine() {
    if (!updateEnumrator.Step()) {
        updateEnumrator = {};
        return;
    }

    Routine::Yield& yielded = updateEnumrator.Current();
    if (auto* next = std::get_if<Routine>(&yielded)) {
        HandOver(std::move(*next));
    } else if (!BeginWait(yielded)) {
        LogUnsupported(yielded);
    }
}

void EzTask::HandOver(Routine next) {
    // The next routine was moved out of the yielded value already, since this destroys the routine
    // holding that value. Past the limit the next one is dropped and the task ends.
    updateEnumrator = {};
    if (loopCounter++ < maxHandOvers) {
        updateState(std::move(next));
    } else {
        Log::Info("force loop break");
    }
}

}  // namespace hx::Qento
