#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace hx {

// A handle to a routine, timer or observer that the engine steps.
class Job {
public:
    struct State;

    Job() = default;
    explicit Job(std::weak_ptr<State> state) : state(std::move(state)) {}

    // True while it runs.
    explicit operator bool() const;
    void Stop();

private:
    std::weak_ptr<State> state;
};

// What scene objects and components share: a life that handles can watch, and jobs that end with it.
class Entity {
public:
    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() { alive.End(); }

    const Life& life() const { return alive; }
    virtual std::string ToString() const = 0;

    // Takes the routine's first step now and one more every frame. A yielded routine runs to its end before this one
    // goes on. Jobs also run while their owner is hidden.
    Job StartRoutine(Routine routine) const;
    Job After(float seconds, std::function<void()> action) const;
    Job EveryFrame(std::function<void()> action) const;

    // Reports a value now, and again in every frame in which it has changed.
    template <class Read, class Report>
    Job Observe(Read read, Report report) const {
        auto last = read();
        report(last);
        return EveryFrame([read = std::move(read), report = std::move(report), last]() mutable {
            if (auto now = read(); now != last) report(last = std::move(now));
        });
    }

protected:
    void EndLife() { alive.End(); }

private:
    Life alive = Life::Begin();
};

}  // namespace hx
