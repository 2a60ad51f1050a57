/*
 * Keeps the one running engine of the process and moves the game on by a frame with each Step. The
 * constructor enters itself in `running`, through which the Current functions find the input, the
 * screen and the settings store. Step takes the input first, then events, scene, jobs, tweens,
 * animators and layout in a fixed order, and ends with the actions that AtFrameEnd put off.
 */
#include "engine/engine.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/core/guarded.h"
#include "engine/device/http.h"
#include "engine/device/settings_store.h"
#include "engine/scene/jobs.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"

namespace hx {
namespace {

constexpr float longestFrame = 0.1f;

Engine* running = nullptr;

std::vector<std::function<void()>>& ShutdownActions() {
    static std::vector<std::function<void()>> actions;
    return actions;
}

}  // namespace

void AtShutdown(std::function<void()> action) { ShutdownActions().push_back(std::move(action)); }

Engine& Engine::Current() {
    if (!running) throw std::logic_error("no engine is running");
    return *running;
}

Input& Input::Current() { return Engine::Current().input; }
Screen& Screen::Current() { return Engine::Current().screen; }

SettingsStore& SettingsStore::Current() {
    const auto& store = Engine::Current().setup.store;
    if (!store) throw std::logic_error("the engine was given no settings store");
    return *store;
}

// The parameter has been moved from, so the rest reads this->setup, which has to be declared
// before the dice. One seed fixes both dice, the second through its complement.
Engine::Engine(EngineSetup setup) : setup(std::move(setup)), dice(this->setup.seed), looksDice(~this->setup.seed) {
    if (running) throw std::logic_error("an engine is running already");
    running = this;
    screen.Resize(this->setup.screenSize);
}

Engine::~Engine() {
    scene.Clear();
    for (auto& actions = ShutdownActions(); !actions.empty();) {
        // Taken off the list before it runs, so an action may register another. The last
        // registered runs first, while Current() still works.
        const auto action = std::move(actions.back());
        actions.pop_back();
        action();
    }
    running = nullptr;
}

void Engine::Step(float seconds) {
    if (isPaused) {
        input.BeginFrame();
        // Until then neither the frame count nor either clock moves.
        isPaused = !input.WentDown(Key::P) && !input.wentUp;
        return;
    }
    isStepping = true;
    ++frame;
    // After a hitch of 0.5 seconds the game moves on by 0.1, but realTime by the full 0.5.
    delta = std::clamp(seconds, 0.0f, longestFrame);
    time += delta;
    realTime += seconds;

    if (scene.IsReloading()) Guarded(nullptr, [this] { scene.RunReload(); });
    input.BeginFrame();
    if (setup.http) setup.http->Pump();
    scene.RunStarts();
    Guarded(nullptr, EventSystem::Step);
    scene.RunStarts();
    scene.RunFrameSteps();
    scene.RunStarts();
    StepJobs(delta);
    Tween::StepAll(delta);
    Animator::StepAll(delta);
    scene.RunFrameEndSteps();
    scene.RunDestruction();
    scene.RunStarts();
    Layout::UpdateAll();

    isStepping = false;
    // The list is emptied first and isStepping is already false, so an action that calls
    // AtFrameEnd has its own run at once.
    for (const auto& action : std::exchange(frameEndActions, {})) Guarded(nullptr, action);
}

void Engine::AtFrameEnd(std::function<void()> action) {
    if (isStepping) {
        frameEndActions.push_back(std::move(action));
    } else {
        action();
    }
}

}  // namespace hx
