#pragma once

#include <iosfwd>

namespace hx::lab {

class StageDriver;

// Plays a fresh save by touch, from the title through so many stages or else the last. The greedy bot tries each stage
// until it wins, waits for hearts when it has none, and buys every unit that it can afford, though it keeps its first
// deck. Writes a line a stage and a summary; throws at the first fault.
void PlayCampaign(StageDriver& driver, int stages, std::ostream& out);

}  // namespace hx::lab
