#pragma once

namespace hx {

// The engine's step for all routines, timers and observers, in the order in which they were started.
void StepJobs(float seconds);

}  // namespace hx
