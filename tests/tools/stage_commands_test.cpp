/*
 * Checks the stage commands, the board check, the bots and the playtest report on whole games.
 * Levels are written as drafts, either handed to Play or saved as JSON for the command driver and
 * the playtest to load. Games are then driven by commands, by direct calls or by a seeded bot, and
 * judged by the described state, the faults found or the report. Several tests damage the board or
 * a level on purpose to see that this is reported.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "board/block_ctrl.h"
#include "lab/board_check.h"
#include "lab/bot_game.h"
#include "lab/commands.h"
#include "lab/playtest.h"
#include "lab/workers.h"
#include "play/play.h"

namespace hx::lab {
namespace {

using nlohmann::json;
using testing::HasSubstr;

TEST(StageCommands, ALevelFromAFileIsPlayedAndDescribed) {
    const LogWatch log;
    const TemporaryFolder folder;
    LevelDraft level{.rows = std::vector<std::string>(9, "g_______g"), .goals = {{"Block_Red", 10}}};
    // The green cells above and the blue one beside them fence in the three reds, so the move
    // takes exactly three and the goal falls from 10 to 7.
    level.rows[7] = "gggg____g";
    level.rows[8] = "rrrb2___g";
    std::ofstream(folder.path() / "level.json") << level.ToJson();

    StageDriver driver(Driver::Options{});
    const auto run = [&](const std::string& line) { return json::parse(Execute(driver, line)); };
    EXPECT_FALSE(run("state").contains("cells"));
    // The deck and the setting are in place before the level starts, and "settle" comes last so
    // that the state is read at rest.
    for (const std::string& line :
         std::vector<std::string>{"deck Jinn", "set numUniUnitCost 2",
                                  "play " + (folder.path() / "level.json").string(), "cell 1 0", "settle"}) {
        ASSERT_EQ(run(line), json({{"ok", true}})) << line;
    }

    const json state = run("state");
    EXPECT_EQ(state["state"], "GameMove");
    EXPECT_EQ(state["phase"], "Idle");
    EXPECT_EQ(state["moves"], 19);
    EXPECT_EQ(state["modeSkill"], nullptr);
    EXPECT_EQ(state["goals"], json::parse(R"([{"target":"Block_Red","left":7}])"));
    EXPECT_EQ(state["cells"].size(), 81);
    // Cells are listed column by column from the bottom, at index x * 9 + y. So 9 is (1, 0), where
    // the tap left a unit, and 36 is (4, 0), the "2" in the last row.
    EXPECT_EQ(state["cells"][9], json::parse(R"({"x":1,"y":0,"color":"Red","mechs":[],
                                                 "unit":{"class":"Jinn","size":"S","ignited":true,"hearts":1}})"));
    EXPECT_EQ(state["cells"][36]["mechs"], json::parse(R"([{"type":"Wood2","hp":2}])"));

    for (const char* line :
         {"cell 9 0", "deck Nobody", "set isTapBlock 2", "set speed 1", "play 7654321", "play x.json"}) {
        EXPECT_EQ(run(line)["ok"], false) << line;
    }
}

TEST(StageCommands, TheClockRefillsHeartsAndGoesOnInTheNextRun) {
    const LogWatch log;
    const TemporaryFolder folder;
    std::ofstream(folder / "level.json") << LevelDraft{.rows = std::vector<std::string>(9, "_________")}.ToJson();
    // Each call is a separate run on the same data folder, so only what was saved carries over.
    // The blank line and the carriage returns must not be answered with an error.
    const auto heartsAfter = [&](const std::string& lines) {
        std::istringstream in(lines + "\n \r\nstate\r\n");
        std::ostringstream out;
        RunCommands({.dataDir = folder / "data"}, in, out);
        EXPECT_THAT(out.str(), testing::Not(HasSubstr(R"("ok":false)")));
        // Cuts out the last answer, the one to "state", by its opening.
        return json::parse(out.str().substr(out.str().rfind(R"({"ok")")))["stamina"].get<int>();
    };
    const int full = heartsAfter("");
    // The day passes before the level is played, so it cannot give back the heart that playing
    // costs. The next run still finds that heart missing, and only another day refills it.
    EXPECT_EQ(heartsAfter("clock 86400\nplay " + (folder / "level.json").string()), full - 1);
    EXPECT_EQ(heartsAfter(""), full - 1);
    EXPECT_EQ(heartsAfter("clock 86400"), full);
}

TEST(StageCommands, SettlingOutlastsAWindowThatClosesAndAScreenThatTakesItsLeave) {
    Play play({.rows = {"rrr"}});
    for (const char* control : {"Deck/Unit2", "Row/Cancel", "Pause/ConfigButton", "Retire"}) {
        play.Click(control);
        // The qualified name picks the settling of StageDriver itself, even where Play has its
        // own.
        play.StageDriver::Settle();
    }
    EXPECT_FALSE(play.HasStage());
}

TEST(Playtest, TheBoardCheckFindsWhatIsOutOfPlace) {
    Play play({.rows = {"R"}});
    // Three separate faults: a cell loses its unit, a block is drawn 0.2 beside its place, and a
    // second block is put into an occupied cell. The unordered match also demands that nothing
    // else is reported.
    play.BlockAt({0, 0}).SetAttachUnit(nullptr);
    play.BlockAt({4, 4}).object().position.x += 0.2f;
    play.stage().CreateBlock(Block::Color::Red, 2, 2, false, false)->TransitMoveFix(false, false);
    EXPECT_THAT(FindBoardFaults(), testing::UnorderedElementsAre(HasSubstr("no live block"), HasSubstr("shows at"),
                                                                 HasSubstr("holds 2 blocks")));
}

TEST(Playtest, TheBoardIsAlsoCheckedAfterTheLastMove) {
    Play play({.rows = {"rrr"}, .moves = 1});
    WatchBoard();
    play.TouchCell({0, 0});
    // The block is displaced after the only move has been made, so just a check that still runs at
    // the end of the game can notice it.
    play.BlockAt({7, 4}).object().position.x += 0.2f;
    play.RunUntilWaiting();
    EXPECT_TRUE(play.IsLost());
    // Counts the report and excuses it as well; otherwise the log watch would fail the test.
    EXPECT_EQ(play.log.TakeErrors("shows at"), 1);
}

TEST(Playtest, RandomGamesOnRandomMapsHaveNoFault) {
    for (const auto& [bot, games] : {std::pair{Bot::random, 12}, {Bot::monkey, 3}}) {
        for (int seed = 1; seed <= games; ++seed) {
            // A game follows from its seed, so the seed in the message is enough to play a failing
            // one again.
            EXPECT_THAT(PlayBotGame(bot, LevelSource::RandomMaps(), {.seed = uint64_t(seed)}).faults,
                        testing::IsEmpty())
                << "seed " << seed;
        }
    }
}

TEST(Playtest, TheGreedyBotPlaysTowardItsGoalsAndTheSeedDecidesTheGame) {
    const LevelDraft draft{.rows = std::vector<std::string>(9, "_________"),
                           .goals = {{"Shape_Triangle", 2}, {"Mech_BlueGem", 1}, {"Item_ItemWand", 1}},
                           .moves = 30,
                           .weights = {1, 1, 1, 1, 1}};
    const LevelSource level{.kind = LevelSource::Kind::File, .json = draft.ToJson()};
    const GameOutcome outcome = PlayBotGame(Bot::greedy, level, {.seed = 1});
    EXPECT_TRUE(outcome.isWon);
    // A second game with the same seed must end with the same score.
    EXPECT_EQ(PlayBotGame(Bot::greedy, level, {.seed = 1}).score, outcome.score);
}

TEST(Playtest, TheReportCountsWinsByStarsAndAFaultNamesItsSeedAndLevel) {
    const TemporaryFolder folder;
    // Every cell is red and one red block is the goal, so a single move wins. The other level has
    // an empty map, and each of its games ends in a fault.
    const LevelDraft easy{.rows = std::vector<std::string>(9, "rrrrrrrrr"), .goals = {{"Block_Red", 1}}, .moves = 1};
    std::ofstream(folder / "easy.json") << easy.ToJson();
    std::ofstream(folder / "broken.json") << R"({"levelId": 7, "map": {"mapLines": []}})";

    std::ostringstream out, complaints;
    EXPECT_FALSE(
        Playtest({.games = 2, .levels = {folder / "easy.json", folder / "broken.json"}, .jobs = 2, .isJson = true}, out,
                 complaints));
    const json report = json::parse(out.str());
    // Two games on each of two levels make 4. The star list is indexed by the stars won, so both
    // wins earned three.
    EXPECT_EQ(report["games"], 4);
    EXPECT_EQ(report["faults"], 2);
    EXPECT_EQ(report["levels"][0]["wins"], 2);
    EXPECT_EQ(report["levels"][0]["stars"], json({0, 0, 0, 2}));
    EXPECT_THAT(complaints.str(), testing::AllOf(HasSubstr("seed 1, level 7"), HasSubstr("seed 2, level 7")));
}

TEST(Playtest, AWorkerThatDiesLosesOnlyItsOwnJob) {
    const auto lines = RunInWorkers(5, 2, [](int job) {
        // Ends the worker's process at once, without any cleanup. Its job comes back as nullopt,
        // and the other results keep their places in job order.
        if (job == 2) std::_Exit(1);
        return std::to_string(job);
    });
    EXPECT_THAT(lines, testing::ElementsAre("0", "1", std::nullopt, "3", "4"));
}

}  // namespace
}  // namespace hx::lab
