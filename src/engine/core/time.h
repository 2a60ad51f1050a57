#pragma once

#include <cstdint>
#include <string>

namespace hx {

// Frame time. All waiting in the game is counted in it.
namespace Time {
float Delta();
// Seconds of frame time since the start.
float Now();
// Seconds since the start with stalls included.
float Real();
int Frame();

int TargetRate();
void SetTargetRate(int framesPerSecond);
bool IsVSync();
void SetVSync(bool on);
}  // namespace Time

// The local wall clock, in ticks of 100 ns since the start of the year 1.
namespace Clock {
constexpr int64_t ticksPerSecond = 10'000'000;
constexpr int64_t maxTicks = 3'155'378'975'999'999'999;

int64_t Now();
// Reads the machine's clock; only the application hands this to the engine.
int64_t SystemTicks();
// Writes a time with the conversions of strftime, such as "%Y%m%d-%H%M%S".
std::string Text(int64_t ticks, const char* pattern);
}  // namespace Clock

}  // namespace hx
