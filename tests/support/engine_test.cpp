/*
 * Runs a real engine frame by frame for tests and feeds it pointer input. Input is pushed first
 * and a frame is stepped after it, so its effects can be checked when the call returns.
 */
#include "support/engine_test.h"

#include "engine/backend/sqlite_store.h"
#include "engine/device/installation.h"
#include "engine/scene/camera.h"
#include "engine/ui/event_system.h"

namespace hx {

EngineTest::EngineTest()
    : engine(std::make_unique<Engine>(EngineSetup{.assetDir = AssetFolder(), .store = OpenMemoryStore()})) {
    engine->scene.Load([](Scene& scene) {
        scene.Create("Camera").Add<Camera>();
        scene.Create("EventSystem").Add<EventSystem>();
    });
}

void EngineTest::Step(int frames, float seconds) {
    for (int i = 0; i < frames; ++i) engine->Step(seconds);
}

// Counts in frames of 1/60 second, so 0.5 gives 30.
void EngineTest::StepSeconds(float seconds) { Step(int(std::round(seconds * 60))); }

// The condition is tested before each frame and once more after the last, so one that already
// holds costs no frame.
bool EngineTest::StepUntil(const std::function<bool()>& condition, float seconds) {
    for (const double end = engine->time + seconds; engine->time < end; Step()) {
        if (condition()) return true;
    }
    return condition();
}

Node EngineTest::Make(const Template::Builder& build, const std::string& name) { return Spawn({name, build}); }

void EngineTest::Press(Vec2 point) {
    engine->input.Push(Input::PointerButton{point, true});
    Step();
}

void EngineTest::Drag(Vec2 point) {
    engine->input.Push(Input::PointerMove{point});
    Step();
}

void EngineTest::Release() {
    // Lets go wherever the pointer was last, so a Drag before it decides the place.
    engine->input.Push(Input::PointerButton{engine->input.pointer, false});
    Step();
}

void EngineTest::Tap(Vec2 point) {
    Press(point);
    Release();
}

}  // namespace hx
