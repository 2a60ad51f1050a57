/*
 * Plays real levels through the stage driver, without the map, to check that the campaign can be
 * got through, that each board starts properly filled, and that the tutorial talks keep their
 * word. The driver is given the same seed in each test. The LogWatch is declared before the driver
 * and so outlives it.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "board/block_ctrl.h"
#include "data/player_data_manager.h"
#include "lab/bot_game.h"
#include "lab/campaign_run.h"
#include "lab/stage_driver.h"
#include "stage/stage_manager.h"
#include "stage/status_manager.h"
#include "support/log_watch.h"

namespace hx {
namespace {

TEST(Campaign, AFreshSaveGetsThroughTheTutorialToANewUnitAndItsFirstBooster) {
    const LogWatch log;
    lab::StageDriver driver({.seed = 1});
    std::ostringstream report;
    lab::PlayCampaign(driver, 10, report);

    const auto player = PlayerDataManager::Instance();
    EXPECT_TRUE(player->IsTutorialClear());
    EXPECT_EQ(player->GetClearLevelTotalCount(), 4) << report.str();
    EXPECT_THAT(player->GetUnitInfos(),
                testing::Contains(testing::Pointee(testing::Field(&UnitInfo::buyByCoin, true))));
}

TEST(Campaign, EveryBoardStartsFullWithNothingScored) {
    const LogWatch log;
    lab::StageDriver driver({.seed = 1});
    for (const lab::LevelSource& level : lab::LevelSource::AllOwn()) {
        driver.StartLevel(level.id);
        EXPECT_EQ(StatusManager::Instance()->numScore, 0) << level.name;
        // A cell listed as a gap is accepted only if it is a hole by design.
        for (const auto& gap : StageManager::Instance()->VBLOCKS) EXPECT_TRUE(gap->isHole()) << level.name;
    }
}

// Each of these talks points at a red group, so any block of it must do what the talk promises.
TEST(Campaign, TheMoveThatATalkPointsAtDoesWhatItSays) {
    // `cell` picks the group, `goal` is the index of the goal that must move, and `progress` is
    // how far its remaining count must fall. Level 1004 appears twice, since it teaches one move
    // for each of two goals.
    struct Lesson {
        int levelId;
        Block::IVector2 cell;
        int goal;
        int progress;
    };
    constexpr Lesson lessons[] = {
        {1000, {4, 4}, 0, 7}, {1001, {2, 4}, 0, 3}, {1002, {4, 1}, 0, 3}, {1004, {2, 4}, 0, 1},
        {1004, {6, 3}, 1, 1}, {1127, {4, 1}, 0, 1}, {1138, {4, 4}, 0, 1}, {1152, {4, 2}, 0, 1},
    };
    const LogWatch log;
    lab::StageDriver driver({.seed = 1});
    const auto start = [&](int levelId) {
        driver.StartLevel(levelId);
        lab::TapThroughTalks(driver);
    };
    for (const auto& [levelId, cell, goal, progress] : lessons) {
        start(levelId);
        std::vector<Block::IVector2> group;
        // The addresses are copied out because the level is started again before each touch. Every
        // block of the group is thus tried on an untouched board, and the count left over from one
        // try cannot spoil the next.
        for (const auto& block : StageManager::Instance()->SearchBlock(cell)->sameColorCluster->members)
            group.push_back(block->addr());
        for (const auto touched : group) {
            start(levelId);
            const int before = StatusManager::Instance()->GetNorma(goal);
            driver.TouchCell(touched);
            driver.RunUntilWaiting();
            EXPECT_EQ(before - StatusManager::Instance()->GetNorma(goal), progress)
                << Format("level {0}, cell {1},{2}", levelId, touched.x, touched.y);
        }
    }

    start(1005);
    driver.TouchCell({4, 4});
    driver.RunUntilWaiting();
    // This lesson is about a skill, so the sign of success is its mode and not a goal's count.
    EXPECT_TRUE(StageManager::Instance()->IsActivatedModeSkill());
}

}  // namespace
}  // namespace hx
