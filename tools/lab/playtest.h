#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "lab/bots.h"

namespace hx::lab {

struct PlaytestOptions {
    Bot bot = Bot::greedy;
    // Of each level. They take the seeds from `seed` on.
    int games = 10;
    uint64_t seed = 1;
    // Ids or files. Without any, and without random maps, all the game's levels are played.
    std::vector<std::string> levels;
    bool hasRandomMaps = false;
    bool isDev = false;
    int jobs = 1;
    bool isJson = false;
    // The JSON also gives the score and the moves left of every win, from which limits and stars are tuned.
    bool listsWins = false;
};

// Writes the results to `out` and each fault to `complaints`; true when there was no fault.
bool Playtest(const PlaytestOptions& options, std::ostream& out, std::ostream& complaints);

}  // namespace hx::lab
