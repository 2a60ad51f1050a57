/*
 * Checks how goals are counted, on boards drawn as rows of text whose last row is y 0. Each test
 * builds a Play, makes moves by tapping cells or using a booster, and then reads what is left of
 * the goal, whether the level is won, or what stands on the board.
 */
#include "play/play.h"

namespace hx {
namespace {

TEST(Goal, EachKindIsMetByTheMoveThatItAsksFor) {
    struct Case {
        Play::Level::Goal goal;
        std::vector<std::string> rows;
    };
    // The rows hold only two units, so the third that Unit_Colorless counts has to come from the
    // move itself.
    const Case cases[] = {
        {{"Block_Red", 4}, {"rrrr"}},
        {{"Unit_Green", 2}, {"GG", "rrr"}},
        {{"Unit_Colorless", 3}, {"GG", "rrr"}},
        {{"Shape_Straight3", 1}, {"G", "G", "rrr"}},
        {{"Shape_Triangle", 1}, {"G", "r", "r", "rG"}},
        {{"Mech_Glass", 2}, {"[_sr_][_sr_]r"}},
        {{"Mech_Wood", 1}, {"rrr1"}},
        {{"Mech_BlueGem", 1}, {".d", "rrr"}},
    };
    for (const Case& c : cases) {
        Play play({.rows = c.rows, .goals = {c.goal}, .hasBonusPhase = false});
        EXPECT_EQ(play.GoalLeft(), c.goal.num) << c.goal.target;
        play.TapCell({0, 0});
        EXPECT_TRUE(play.IsWon()) << c.goal.target;
    }
}

TEST(Goal, ALevelThatAsksForABoosterHandsItOut) {
    for (const std::string booster : {"ItemHammer", "ItemWand", "ItemShuffle"}) {
        // The stock is set to 0, so the booster can only come from the level; the moves staying at
        // 20 show that using it costs none.
        Play play({.rows = {"rrr"}, .goals = {{"Item_" + booster, 1}}, .hasBonusPhase = false},
                  [](Play& p) { p.StockBoosters(0); });
        play.UseBooster(booster, booster == "ItemShuffle" ? std::nullopt : std::optional(Play::Cell{4, 4}));
        EXPECT_TRUE(play.IsWon()) << booster;
        EXPECT_EQ(play.status().GetMoves(), 20) << booster;
    }
}

TEST(Goal, AllMustBeMet) {
    Play play({.rows = {"rrr.ggg"}, .goals = {{"Block_Red", 3}, {"Block_Green", 3}}, .hasBonusPhase = false});
    play.TapCell({0, 0});
    EXPECT_FALSE(play.IsWon());
    play.TapCell({5, 0});
    EXPECT_TRUE(play.IsWon());
}

TEST(Goal, AMechGoalIsFittedToTheMap) {
    const Play::Level level{.rows = {"33.55.d", "", ""},
                            .goals = {{"Mech_Wood", 0}, {"Mech_Brick", 9}, {"Mech_BlueGem", 9}}};
    // Wood asked for as 0 is raised to the two on the map, and 9 bricks are cut to two. Counting
    // hits gives 6 and 4, three for each wood and two for each brick.
    for (const auto& [countsHits, wood, bricks] : {std::tuple{"false", 2, 2}, {"true", 6, 4}}) {
        Play play(level, [&](Play& p) { p.Set("isCountEachMech", countsHits); });
        EXPECT_EQ(play.GoalLeft(0), wood);
        EXPECT_EQ(play.GoalLeft(1), bricks);
        EXPECT_EQ(play.GoalLeft(2), 9) << "more gems come with the refill";
    }
}

// A toaster does not travel with its block, so it must come in standing on its cell: the board is checked after each
// move.
TEST(Goal, TheRefillBringsOneGoalMechAtATime) {
    for (const std::string group : {"BlueGem", "Toaster"}) {
        Play play({.rows = {"rrr.ggg"}, .goals = {{"Mech_" + group, 2}}});
        for (const int x : {0, 5}) {
            play.TapCell({x, 0});
            EXPECT_EQ(play.stage().CountMechGroup(MechGroup(group)), 1) << group;
        }
    }
}

TEST(Goal, SpreadingMechsRaiseTheirGoalExceptInAMoveThatHitsOne) {
    // The goal of 0 is fitted to the two wolves. The greens hit the one beside them, leaving 1
    // with no spread; the reds touch none, so a wolf is added and the goal is 2 again.
    Play play({.rows = {"........w", "", "", "rrr.gggw"}, .goals = {{"Mech_Wolf", 0}}});
    play.TapCell({5, 0});
    EXPECT_EQ(play.GoalLeft(), 1);
    play.TapCell({0, 0});
    EXPECT_EQ(play.GoalLeft(), 2);
    EXPECT_EQ(play.stage().CountMechGroup(MechGroup("Wolf")), 2);
}

}  // namespace
}  // namespace hx
