/*
 * Taps and traces groups on small boards and checks which unit appears, where it stands, what the
 * touch costs and what it scores. A level gives its board as rows of letters, and a callback sets
 * the rules before the touches. Most of the tests look at the board once it has come to rest;
 * those about effects in mid-turn and about hints step the game themselves.
 */
#include "board/mech_db.h"
#include "data/master_manager.h"
#include "play/play.h"

namespace hx {
namespace {

using enum Block::SMLType;
using Cell = Play::Cell;
using testing::ElementsAre;
using testing::IsEmpty;

// Rows are listed from the top down and the last one is y 0, so this single row lies at the bottom
// and fills the cells from {0, 0} to {size - 1, 0}.
Play::Level LevelWithRedGroupOf(int size) { return {.rows = {std::string(size, 'r')}}; }

TEST(Summon, TheGroupPaysForTheLargestUnitItCan) {
    // The size changes at 3, 6 and 9 blocks: 5 blocks still give S, and 8 still give M.
    for (const auto& [group, size] : {std::pair{3, S}, {5, S}, {6, M}, {8, M}, {9, L}}) {
        SCOPED_TRACE(group);
        Play play{LevelWithRedGroupOf(group)};
        play.TapCell({1, 0});

        EXPECT_THAT(play.UnitCells(), ElementsAre(Cell{1, 0}));
        const UnitCtrl& unit = play.UnitAt({1, 0});
        EXPECT_EQ(unit.sml(), size);
        EXPECT_EQ(unit.heart, int(size) + 1);
        EXPECT_EQ(unit.color(), Block::Color::Red);
        EXPECT_TRUE(unit.IsIgnition());
        // A group of any size costs one of the 20 moves, while each block scores 40, so that 6
        // blocks give 240.
        EXPECT_EQ(play.status().GetMoves(), 19);
        EXPECT_EQ(play.status().numScore, group * 40);
    }
}

TEST(Summon, EachPresetHasItsOwnPrices) {
    struct Case {
        lab::RulePreset preset;
        int group;
        std::optional<Block::SMLType> size;
    };
    using enum lab::RulePreset;
    // An empty size means that no unit is summoned. Under TapTrace 4 blocks are too few and 5 give
    // S, and under either preset the trace of 4 still takes its step.
    for (const Case& c : {Case{TapTrace, 4, {}}, {TapTrace, 5, S}, {TapTrace, 7, M}, {Trace, 4, {}}, {Trace, 9, L}}) {
        SCOPED_TRACE(Format("{0} {1}", c.preset, c.group));
        Play play(LevelWithRedGroupOf(c.group), [&](Play& p) { p.Apply(c.preset); });
        const Cell last{c.group - 1, 0};
        play.Trace({{0, 0}, last});

        EXPECT_EQ(play.status().GetSteps(), 1);
        ASSERT_EQ(play.UnitCells().size(), c.size ? 1 : 0);
        if (!c.size) continue;
        // Trace puts the unit where the finger lifts, TapTrace where it first came down.
        const UnitCtrl& unit = play.UnitAt(c.preset == Trace ? last : Cell{0, 0});
        EXPECT_EQ(unit.sml(), c.size);
        EXPECT_EQ(unit.heart, 0);
    }
}

TEST(Summon, ATouchThatTakesNoGroupCostsNothing) {
    // The touches follow one another on a single board, so each must leave the blocks, the moves
    // and the sleeping unit as they were, or the next would start from a different board.
    const std::pair<const char*, std::vector<Cell>> touches[] = {
        {"a pair", {{5, 0}}},
        {"a unit", {{3, 0}}},
        {"a slide far away", {{0, 0}, {6, 6}}},
        {"a slide far away and back onto the group", {{0, 0}, {6, 6}, {1, 0}}},
        {"a release beside the board", {{0, 0}, {0, -3}}},
        {"a slide onto the board", {{0, -1}, {0, 0}}},
    };
    Play play({.rows = {"rrrR.gg"}});
    for (const auto& [name, cells] : touches) {
        play.Trace(cells);
        EXPECT_EQ(play.status().GetMoves(), 20) << name;
        EXPECT_THAT(play.UnitCells(), ElementsAre(Cell{3, 0})) << name;
        EXPECT_FALSE(play.UnitAt({3, 0}).isOpenEyes()) << name;
    }
    // The same detour ends above the first block instead of on the group, and this time the unit
    // is summoned, at the cell where the touch began.
    play.Trace({{0, 0}, {6, 6}, {0, 1}});
    EXPECT_THAT(play.UnitCells(), ElementsAre(Cell{0, 0}, Cell{3, 0})) << "back beside the group";
}

TEST(Summon, AGroupEndsAtAUnitUnlessTheRulesLetItThrough) {
    // With the rule on, only the three blocks before the unit are taken, which gives S. With it
    // off, the three beyond it join, six in all, which gives M. The unit itself stays in both
    // cases.
    for (const auto& [isNoInvolveUnit, size] : {std::pair{"true", S}, {"false", M}}) {
        Play play({.rows = {"rrrRrrr"}}, [&](Play& p) { p.Set("isNoInvolveUnit", isNoInvolveUnit); });
        play.TapCell({0, 0});
        EXPECT_EQ(play.UnitAt({0, 0}).sml(), size);
        EXPECT_TRUE(play.HasUnit({3, 0}));
    }
}

TEST(Summon, AThirdUnitSetsOffTheTwoBesideIt) {
    Play play({.rows = {"rrr", "G", "Ｇ"}, .goals = {{"Unit_Colorless", 9}}});
    play.TapCell({0, 2});

    // All three units count towards the goal, so 9 becomes 6. The score must pass 120, which the
    // three tapped blocks alone would bring.
    EXPECT_EQ(play.GoalLeft(), 6);
    ASSERT_THAT(play.UnitCells(), ElementsAre(Cell{0, 0}));
    EXPECT_EQ(play.UnitAt({0, 0}).heart, 2);
    EXPECT_GT(play.status().numScore, 3 * 40);
}

TEST(Summon, UnitsGoOffByThemselvesWhenTheRulesSaySo) {
    Play play(LevelWithRedGroupOf(6), [](Play& p) { p.Set("isAutoAbsorbSkill", "true"); });
    play.TapCell({0, 0});
    EXPECT_THAT(play.UnitCells(), IsEmpty());
    EXPECT_EQ(play.log.Count("unit detonate"), 2);
}

TEST(Summon, AMapUnitOfAColourThatTheDeckLacksIsLeftOut) {
    // The second weight is 0, which keeps green out of the deck; the cell of the green unit must
    // then hold a coloured block instead.
    Play play({.rows = {"RG"}, .weights = {1, 0, 1, 1, 1, 1}});
    EXPECT_THAT(play.UnitCells(), ElementsAre(Cell{0, 0}));
    EXPECT_NE(play.BlockAt({1, 0}).color, Block::Color::Colorless);
    EXPECT_GT(play.log.Count("is left out"), 0);
}

TEST(Summon, ABlockThatSurvivesItsHitCarriesTheNewUnit) {
    // Declared before play so that it outlives it, since CreateMech is given its address. It is a
    // copy, so the change of layer below leaves the master data alone.
    MechData sturdy;
    Play play(LevelWithRedGroupOf(4));
    sturdy = *MasterManager::Instance()->mechDb->GetMechDataFromType(MechType("Glass2"));
    sturdy.layer = MapLayer::Mid;
    const Ref<BlockCtrl> block = play.BlockAt({0, 0});
    block->AddAttachMech(play.stage().CreateMech(&sturdy, 0, 0));
    play.TapCell({0, 0});
    EXPECT_TRUE(block->IsAttachUnit());
}

TEST(Summon, AnEffectThatComesWhileBlocksAreDyingIsStillPlayed) {
    Play play({.rows = {"rrr.g"}, .goals = {{"Block_Green", 9}}});
    // The stepping is left to the test, so that it can stop while the red blocks are dying and
    // send an effect to the lone green block at {4, 0}. The goal goes from 9 to 8 only if that
    // effect is not lost.
    play.TouchCell({0, 0});
    play.StepUntil([&] { return play.stage().phase() == StageManager::Phase::BlockKillWait; }, "wait for the dying");
    play.stage().SubmitShapeEffects({4, 0}, ShapeType::Remainder, 0);
    play.Settle();
    EXPECT_EQ(play.GoalLeft(), 8);
}

TEST(Idle, AGroupIsHintedAfterSixSecondsOfWaiting) {
    Play play({});
    const Object& picture = *play.BlockAt({8, 7}).object().Find("Base");
    const double start = play.engine().time;
    play.StepUntil([&] { return picture.rotation != 0; }, "hint");
    EXPECT_NEAR(play.engine().time - start, 6, 0.7);
}

}  // namespace
}  // namespace hx
