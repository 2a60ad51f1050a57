/*
 * Gives access to the current engine's frame timing and computes the wall clock. Clock::Now takes
 * its ticks from the clock in the engine's setup or, without one, derives them from frame time.
 */
#include "engine/core/time.h"

#include <array>
#include <chrono>
#include <ctime>

#include "engine/engine.h"

namespace hx {

namespace Time {
float Delta() { return Engine::Current().delta; }
float Now() { return float(Engine::Current().time); }
float Real() { return float(Engine::Current().realTime); }
int Frame() { return Engine::Current().frame; }

int TargetRate() { return Engine::Current().targetRate; }
void SetTargetRate(int framesPerSecond) { Engine::Current().targetRate = std::max(framesPerSecond, 1); }
bool IsVSync() { return Engine::Current().isVSync; }
void SetVSync(bool on) { Engine::Current().isVSync = on; }
}  // namespace Time

namespace Clock {
namespace {
constexpr int64_t ticksAt1970 = 621'355'968'000'000'000;
// Noon of 1 January 2025, where a clock that follows the frame time starts.
constexpr int64_t fixedStart = ticksAt1970 + 1'735'732'800 * ticksPerSecond;
}  // namespace

int64_t Now() {
    const Engine& engine = Engine::Current();
    // Without a clock, 1.5 seconds of frame time add 15'000'000 ticks to the fixed start. The
    // offset below applies in both cases.
    const int64_t now = engine.setup.clock ? engine.setup.clock() : fixedStart + int64_t(engine.time * ticksPerSecond);
    return now + engine.clockOffset;
}

int64_t SystemTicks() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, ticksPerSecond>>;
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Adds the zone's distance from UTC, daylight saving included, so the ticks count local time.
    return ticksAt1970 + std::chrono::duration_cast<Ticks>(now.time_since_epoch()).count() +
           local.tm_gmtoff * ticksPerSecond;
}

std::string Text(int64_t ticks, const char* pattern) {
    // Fractions of a second are dropped: 25'000'000 ticks after 1970 give 2.
    const std::time_t seconds = ticks / ticksPerSecond - ticksAt1970 / ticksPerSecond;
    std::tm fields{};
    // The ticks are already local, so localtime_r would shift them a second time.
    gmtime_r(&seconds, &fields);
    std::array<char, 128> text{};
    // strftime returns 0 when the result does not fit the buffer, which makes the text empty.
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &fields)};
}
}  // namespace Clock

}  // namespace hx
