/*
 * Plays whole bot games on random maps and compares their sampled states as JSON text, to show
 * that the same bot and seed lead to the same game. Course plays one game and gathers the samples;
 * the test then compares courses across seeds and with drawing switched on.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "lab/bot_game.h"
#include "lab/game_state.h"
#include "lab/stage_driver.h"

namespace hx::lab {
namespace {

// The state of a bot's game at every fiftieth frame. Some of the frames are drawn, if that is wanted.
std::vector<std::string> Course(Bot bot, uint64_t seed, bool isDrawn) {
    std::vector<std::string> course;
    const auto runFrame = [&](Driver& driver) {
        driver.engine().Step();
        const int frame = driver.engine().frame;
        // Drawn at frames 200, 400 and so on, before that frame's state is sampled, so a drawing
        // that changed the game would show in the same sample.
        if (isDrawn && frame % 200 == 0) driver.window().Show();
        if (frame % 50 != 0) return;
        nlohmann::ordered_json state;
        DescribeGame(static_cast<StageDriver&>(driver), state);
        course.push_back(state.dump());
    };
    EXPECT_EQ(PlayBotGame(bot, LevelSource::RandomMaps(), {.seed = seed, .runFrame = runFrame}).faults,
              std::vector<std::string>());
    return course;
}

TEST(Repeat, TheSameSeedAndInputGiveTheSameGameWithOrWithoutDrawing) {
    for (const Bot bot : {Bot::random, Bot::monkey}) {
        const auto course = Course(bot, 7, false);
        // Without this floor two empty courses would compare equal and prove nothing.
        ASSERT_GT(course.size(), 10U);
        EXPECT_TRUE(Course(bot, 8, false) != course) << EnumName(bot);
        EXPECT_TRUE(Course(bot, 7, false) == course) << EnumName(bot);
        EXPECT_TRUE(Course(bot, 7, true) == course) << EnumName(bot) << ", drawn";
    }
}

}  // namespace
}  // namespace hx::lab
