/*
 * Runs routines as jobs, each a stack of coroutines plus the wait that its top one last yielded.
 * StartRoutine puts a job in a common list and takes its first step; StepJobs then counts the wait
 * down and resumes the job when it is due. The list owns the jobs, and a Job handle only watches
 * one.
 */
#include "engine/scene/jobs.h"

#include <vector>

#include "engine/core/guarded.h"
#include "engine/core/local.h"
#include "engine/core/time.h"
#include "engine/scene/entity.h"

namespace hx {

struct Job::State {
    Ref<const Entity> owner;
    // The last one runs; the others wait for it.
    std::vector<Routine> stack;
    WaitWithCondition wait{};
    int lastFrame = 0;
    bool isOver = false;

    bool IsLive() const { return !isOver && owner; }

    void Resume() {
        lastFrame = Time::Frame();
        // Neither an old condition nor overrun time may reach the next wait: a wait of 1 after two
        // steps of 0.6 stands at -0.2, and the next wait still starts in full.
        wait = {};
        while (IsLive()) {
            if (!stack.back().Step()) {
                stack.pop_back();
                isOver |= stack.empty();
            } else if (auto* inner = std::get_if<Routine>(&stack.back().Current())) {
                stack.push_back(std::move(*inner));
            } else {
                return Await(stack.back().Current());
            }
        }
    }

    void Await(Routine::Yield& yield) {
        if (const auto* seconds = std::get_if<float>(&yield)) wait.wait = *seconds;
        if (const auto* seconds = std::get_if<int>(&yield)) wait.wait = float(*seconds);
        if (const auto* timed = std::get_if<WaitForSeconds>(&yield)) wait.wait = timed->seconds;
        if (auto* conditional = std::get_if<WaitWithCondition>(&yield)) wait = std::move(*conditional);
    }

    void Step(float seconds) {
        wait.wait -= seconds;
        const auto step = [this] {
            if (wait.wait <= 0 || (wait.waitFunc && wait.waitFunc())) Resume();
        };
        // A false from Guarded ends the whole job, with every routine on its stack.
        if (!Guarded(owner.Get(), step)) isOver = true;
    }
};

namespace {

struct Jobs {
    std::vector<std::shared_ptr<Job::State>> all;
};

Routine Timer(float seconds, std::function<void()> action) {
    co_yield WaitForSeconds{seconds};
    action();
}

Routine Repeat(const Entity* owner, std::function<void()> action) {
    for (;;) {
        co_yield nextFrame;
        Guarded(owner, action);
    }
}

}  // namespace

Job::operator bool() const {
    const auto job = state.lock();
    return job && job->IsLive();
}

void Job::Stop() {
    // Only marks the job, so a routine can stop its own job while it runs; StepJobs drops it from
    // the list later.
    if (const auto job = state.lock()) job->isOver = true;
}

Job Entity::StartRoutine(Routine routine) const {
    const auto job = std::make_shared<Job::State>();
    job->owner = this;
    job->stack.push_back(std::move(routine));
    Local<Jobs>().all.push_back(job);
    job->Step(0);
    return Job(job);
}

Job Entity::After(float seconds, std::function<void()> action) const {
    return StartRoutine(Timer(seconds, std::move(action)));
}

Job Entity::EveryFrame(std::function<void()> action) const { return StartRoutine(Repeat(this, std::move(action))); }

void StepJobs(float seconds) {
    auto& jobs = Local<Jobs>().all;
    const int frame = Time::Frame();
    // A step can start jobs and so grow the vector, hence the index. The count is taken
    // beforehand, as new jobs have had their first step already.
    for (size_t i = 0, count = jobs.size(); i < count; ++i) {
        Job::State& job = *jobs[i];
        if (job.IsLive() && job.lastFrame != frame) job.Step(seconds);
    }
    std::erase_if(jobs, [](const auto& job) { return !job->IsLive(); });
}

}  // namespace hx
