#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/engine.h"
#include "engine/prelude.h"
#include "support/log_watch.h"

namespace hx {

// A real engine without a window: the baked assets, a store in memory, and a scene with a camera and an event system.
class EngineTest : public testing::Test {
protected:
    EngineTest();

    void Step(int frames = 1, float seconds = 1.0f / 60);
    void StepSeconds(float seconds);
    // False when the condition has not come true in time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = 10);
    // Builds a top-level object as a template would.
    Node Make(const Template::Builder& build, const std::string& name = "Test");

    // The pointer, in screen pixels from the bottom left. Each change takes a frame.
    void Press(Vec2 point);
    void Drag(Vec2 point);
    void Release();
    void Tap(Vec2 point);

    LogWatch log;
    std::unique_ptr<Engine> engine;
};

}  // namespace hx
