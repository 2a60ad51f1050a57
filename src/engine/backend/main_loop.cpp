/*
 * Each turn passes on events, steps the engine by the time since the last turn began, shows the
 * window and waits out the rest of the frame.
 */
#include "engine/backend/main_loop.h"

#include <chrono>
#include <thread>

#include "engine/backend/window.h"
#include "engine/core/guarded.h"
#include "engine/core/log.h"
#include "engine/engine.h"

namespace hx {

void RunMainLoop(Engine& engine, Window& window) {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    // However slow the target rate, input is answered at this one.
    constexpr int inputRate = 60;

    for (Clock::time_point lastStart = Clock::now(); window.PassEventsTo(engine);) {
        const Clock::time_point start = Clock::now();
        engine.Step(float(Seconds(start - std::exchange(lastStart, start)).count()));
        Guarded(nullptr, [&] { window.Show(); });
        if (engine.frame == 1) Log::Info("The first frame is shown");

        const int rate = engine.targetRate > 0 ? engine.targetRate : inputRate;
        // At a target of 30, this sleeps until 1/60 s after the start, and the wait below covers
        // the other 1/60 s unless input is queued. At 144 this sleep covers the whole frame.
        std::this_thread::sleep_until(start + Seconds(1.0 / std::max(rate, inputRate)));
        if (!engine.input.HasQueuedEvents()) window.SleepUntilInput(1.0 / rate - Seconds(Clock::now() - start).count());
    }
}

}  // namespace hx
