/*
 * Plays short moves on small boards and checks what becomes of the mechs attached to the blocks.
 * Each test spells out the lowest rows of the field, and building the Play starts the stage and
 * lets it settle. A tap then plays a move to its end before hit points, addresses and broken
 * counts are read. Where a piece may move or vanish, a Ref to it is taken before the tap, since
 * its cell may hold something else afterwards.
 */
#include "play/play.h"

namespace hx {
namespace {

using testing::ElementsAre;

// The hit points left of the first mech on a cell; 0 without one.
float PointsAt(const Play& play, Play::Cell cell) {
    // None as the type sets no filter. Just the first mech on the cell is measured, so a second
    // one needs a look of its own.
    const auto mechs = play.BlockAt(cell).GetAttachMechs(MechType::None());
    return mechs.empty() ? 0 : mechs.front()->hp() - mechs.front()->damage;
}

int Broken(const Play& play, const char* group) { return play.status().GetMechs(MechGroup(group)); }

// Tapping (0, 0) takes the reds, and the measured cell is either beside the group or part of it.
// The pairs show the difference: u keeps 1 point in "rrr[__gu]", where its green block is a
// neighbour, but has 0 in "rr[__ru]", where its red block is taken.
TEST(Mech, AMoveWearsDownWhatIsOnOrBesideItsBlocksAsEachKindAllows) {
    const struct {
        const char* row;
        Play::Cell mech;
        float pointsLeft;
    } cases[] = {
        {"rrr3", {3, 0}, 2},      {"rrr1", {3, 0}, 0},      {"rrr5", {3, 0}, 2},      {"rrr[__gI]", {3, 0}, 1},
        {"rrr[__gu]", {3, 0}, 1}, {"rr[__ru]", {2, 0}, 0},  {"rrr[_Sg_]", {3, 0}, 2}, {"rr[_Sr_]", {2, 0}, 1},
        {"rrr[__gC]", {3, 0}, 2}, {"rr[__rC]", {2, 0}, 1},  {"rr[_Tr_]", {2, 0}, 1},  {"rrrw", {3, 0}, 0},
        {"rr[__r$]", {2, 0}, 0},  {"rrr[_s1_]", {3, 0}, 1},
    };
    for (const auto& [row, mech, pointsLeft] : cases) {
        // A goal of 99 is far beyond one tap, so the stage is still in play when the mechs are
        // read.
        Play play({.rows = {row}, .goals = {{"Block_Green", 99}}});
        play.TapCell({0, 0});
        EXPECT_EQ(play.status().GetSteps(), 1) << row;
        EXPECT_EQ(PointsAt(play, mech), pointsLeft) << row;
    }
}

TEST(Mech, AStrikeWearsDownEveryKindButAGem) {
    // The third unit of the line is summoned by the tap, and the line runs up through the mechs.
    Play play({.rows = {"d", "[__.C]", "[__.I]", "2", "5", "G", "G", "rrr"}, .goals = {{"Block_Green", 99}}},
              [](Play& p) { p.Set("isNoSlipDown", "true"); });
    // The last of the eight rows is y = 0, so the new unit at (0, 0) lines up with those at (0, 1)
    // and (0, 2), and the mechs above start at (0, 3).
    play.TapCell({0, 0});
    EXPECT_EQ(PointsAt(play, {0, 3}), 1);
    EXPECT_EQ(PointsAt(play, {0, 4}), 1);
    EXPECT_EQ(PointsAt(play, {0, 5}), 1);
    EXPECT_EQ(Broken(play, "BlueGem"), 0);
    ASSERT_THAT(play.MechsAt({0, 6}), ElementsAre("BlueGem", "Chain2")) << "the chain has caught the gem";
    // The gem is first in the list and the chain last, so back() is the chain, which has taken one
    // hit.
    EXPECT_EQ(play.BlockAt({0, 6}).attachMechs.back()->damage, 1);
}

TEST(Mech, ThawedIceFreesItsBlock) {
    Play play({.rows = {"rrr[__gi]"}, .goals = {{"Block_Green", 99}}});
    // Keeping the block itself lets the next check tell a freed block from a new one that fell
    // into its place.
    const Ref<BlockCtrl> frozen = play.BlockAt({3, 0});
    play.TapCell({0, 0});
    EXPECT_EQ(play.stage().SearchBlock(3, 0), frozen);
    EXPECT_TRUE(frozen->IsBaseVisible());
    EXPECT_EQ(Broken(play, "Ice"), 1);
}

TEST(Mech, AGroupReachesIntoBriarsButCannotBeTappedThere) {
    Play play({.rows = {"rr[_tr_]"}, .goals = {{"Block_Green", 99}}});
    play.TapCell({2, 0});
    // Zero steps means that the tap was not taken as a move. The second tap starts from an open
    // block of the same group.
    EXPECT_EQ(play.status().GetSteps(), 0);
    play.TapCell({0, 0});
    EXPECT_EQ(Broken(play, "Thorn"), 1);
}

TEST(Mech, SomeFallWithTheirBlocksAndTheOthersStay) {
    for (const auto& [letter, falls] :
         {std::pair{"u", true}, {"1", true}, {"I", true}, {"4", false}, {"c", false}, {"s", false}, {"t", false}}) {
        Play play({.rows = {std::string(".") + letter, "", "", "rrr"}, .goals = {{"Block_Green", 99}}});
        // The mech starts at (1, 3), and taking the three reds lowers column 1 by one cell. One
        // that falls ends with my = 2, one that stays keeps 3 and must then be held by the block
        // that arrived there.
        const Ref<MechCtrl> mech = play.stage().SearchMech({1, 3});
        play.TapCell({0, 0});
        EXPECT_EQ(mech->my < 3, falls) << letter;
        EXPECT_EQ(mech->object().position, Block::m2r(mech->addr())) << letter;
        EXPECT_EQ(mech->baseBlock->addr(), mech->addr()) << letter;
    }
}

TEST(Mech, OnlyTheBlueGemSlipsSideways) {
    for (const auto& [gem, slips] : {std::pair{"d", true}, {"D", false}}) {
        // The walls shut the empty cell off from all but the gem, which stands on a wall itself.
        Play play({.rows = {"4", std::string("~") + gem, "44"}, .goals = {{"Block_Green", 99}}});
        // No tap is needed, as the slip happens while the constructor settles the board. The gem
        // starts at (1, 1) on the wall at (1, 0).
        EXPECT_EQ(play.HasBlock({0, 1}), slips) << gem;
    }
}

TEST(Mech, AToasterGivesASliceForEveryMoveBesideItAndStays) {
    Play play({.rows = {"....g", "rrragg"}, .goals = {{"Mech_Toaster", 5}}});
    play.TapCell({0, 0});
    // This green group touches the toaster from the other side. Two moves give two slices, so the
    // goal goes from 5 to 3.
    play.TapCell({5, 0});
    EXPECT_EQ(play.GoalLeft(), 3);
    EXPECT_THAT(play.MechsAt({3, 0}), ElementsAre("Toaster"));
}

TEST(Mech, ABombThatIsTakenFiresAlongALine) {
    Play play({.rows = {"...rr[__r*]", "", "", "", ""}, .goals = {{"Block_Green", 99}}});
    // This copy of the list keeps a Ref for each block of the old board, and a Ref turns false
    // once its block is gone. Three come from the group and at least six more from the line.
    const auto before = play.stage().BLOCKS;
    play.TapCell({3, 4});
    EXPECT_GE(std::ranges::count(before, false, &Ref<BlockCtrl>::operator bool), 3 + 6);
}

TEST(Mech, AnEmitterStaysAndFeedsTheCellsBelowIt) {
    Play play({.rows = {"[e_._]", "r", "r", "r"}, .goals = {{"Block_Green", 99}}},
              [](Play& p) { p.Set("numUniUnitCost", "20"); });
    const Ref<MechCtrl> emitter = play.stage().SearchMech({0, 3});
    // This block must not drop into the gap, which shows that the three cells were filled from the
    // emitter and not from above it.
    const Ref<BlockCtrl> above = play.BlockAt({0, 4});
    play.TapCell({0, 0});
    EXPECT_EQ(play.status().GetSteps(), 1);
    EXPECT_EQ(emitter->addr(), (Play::Cell{0, 3}));
    EXPECT_EQ(emitter->baseBlock->addr(), emitter->addr());
    EXPECT_EQ(above->addr(), (Play::Cell{0, 4})) << "the column above it is a route of its own";
    for (int y = 0; y < 4; ++y) EXPECT_TRUE(play.HasBlock({0, y})) << y;
}

TEST(Mech, EachPointCountsWhenTheRulesSaySo) {
    for (const auto& [countsEach, broken] : {std::pair{"false", 1}, {"true", 3}}) {
        Play play({.rows = {"3"}}, [&](Play& p) { p.Set("isCountEachMech", countsEach); });
        // Five points of damage on a mech with three count as three at most, so the excess is not
        // counted.
        play.BlockAt({0, 0}).Damage(5);
        EXPECT_EQ(Broken(play, "Wood"), broken);
    }
}

}  // namespace
}  // namespace hx
