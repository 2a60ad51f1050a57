#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lab/bots.h"
#include "lab/driver.h"
#include "lab/level_source.h"

namespace hx::lab {

struct GameOutcome {
    bool isWon = false;
    int stars = 0;
    int score = 0;
    // When the goals were met, before the bonus used them up.
    int movesLeft = 0;
    // Of game time.
    double seconds = 0;
    std::vector<std::string> faults{};
    // What is odd, but the level's own doing.
    std::vector<std::string> remarks{};
};

void TapThroughTalks(StageDriver& driver);

// Lets a bot play the stage that has started, talks included, until it is over or the board shows faults.
std::vector<std::string> PlayStage(Bot bot, StageDriver& driver, Dice& dice);

// Lets a bot play one game by touch, in a game of its own, and checks the board each time that it stands still. The
// seed decides everything.
GameOutcome PlayBotGame(Bot bot, const LevelSource& level, Driver::Options options);

}  // namespace hx::lab
