/*
 * Taps groups on small boards and checks where blocks, units, mechs and placeholders end up. The
 * rows are written as seen, so the last one is row 0. Several tests take a Ref to a block before
 * the tap and ask for its address afterwards, which tells the block that moved from another that
 * merely fills the cell.
 */
#include "play/play.h"

namespace hx {
namespace {

using Cell = Play::Cell;
using testing::ElementsAre;

// A move then leaves its cells empty.
void SummonNothing(Play& play) { play.Set("numUniUnitCost", "20"); }

// Without slips a block can leave its column only through a portal, so each route has a single
// outcome.
void FallStraight(Play& play) {
    SummonNothing(play);
    play.Set("isNoSlipDown", "true");
}

TEST(Fall, BlocksFollowTheirRoutes) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        Cell from, to;
        bool isExitWithoutPortal = false;
    };
    // In the portal case the block at (5, 0) goes first, from portal j to exit J at (0, 2) and
    // down to (0, 0). The one from (5, 1) then stops on top of it at (0, 1).
    const Case cases[] = {
        {"down the column", {"r", "r", "r"}, {0, 5}, {0, 2}},
        {"over a hole", {"x", "r", "r", "r"}, {0, 4}, {0, 0}},
        {"not through a terminator", {"[v_._]", "r", "r", "r"}, {0, 3}, {0, 3}},
        {"not past a cell outside the field", {"=", "r", "r", "r"}, {0, 4}, {0, 4}},
        {"not past a brick", {"4", "r", "r", "r"}, {0, 4}, {0, 4}},
        {"through a portal", {"[J_r_]", "r", "r....[j_._]"}, {5, 1}, {0, 1}},
        {"through an exit that has no portal", {"[J_r_]", "r", "r"}, {0, 3}, {0, 0}, true},
    };
    for (const Case& c : cases) {
        Play play({.rows = c.rows}, FallStraight);
        const Ref<BlockCtrl> block = play.BlockAt(c.from);
        play.TapCell({0, 0});
        EXPECT_EQ(block->addr(), c.to) << c.name;
        EXPECT_TRUE(play.HasBlock({0, 8})) << c.name;
        EXPECT_EQ(play.log.Count("has no Portal1"), c.isExitWithoutPortal ? 1 : 0) << c.name;
    }
}

TEST(Fall, UnderACeilingOnlySlipsFillTheGap) {
    for (const bool slips : {false, true}) {
        Play play({.rows = {"[^_r_]", "r", "r"}}, slips ? SummonNothing : FallStraight);
        const Ref<BlockCtrl> beside = play.BlockAt({1, 0});
        play.TapCell({0, 0});
        EXPECT_EQ(beside->mx, slips ? 0 : 1);
        // The move clears three of 81 blocks: slips bring the count back to 81, without them it
        // stays at 78.
        EXPECT_EQ(play.stage().BLOCKS.size(), slips ? 81 : 78);
        EXPECT_THAT(play.MechsAt({0, 2}), ElementsAre("CeilTerminator"));
    }
}

// An exit whose portal stands under a ceiling ends its route there, so nothing enters it; the cells that stay empty
// keep their placeholders from move to move.
TEST(Fall, APortalUnderACeilingLetsNothingIn) {
    Play play({.rows = {".[J_r_]", "[j^r_]r..ggg"}}, FallStraight);
    play.TapCell({0, 0});
    const std::vector<Cell> gap{{0, 0}, {1, 0}, {1, 1}};
    std::vector<Ref<BlockCtrl>> placeholders;
    for (const Cell cell : gap) {
        EXPECT_FALSE(play.HasBlock(cell)) << cell.ToString();
        placeholders.push_back(play.stage().SearchVBlock(cell.x, cell.y));
    }
    // The greens lie apart from the gap, so this move must leave the same placeholder objects
    // there, not new ones.
    play.TapCell({4, 0});
    for (size_t i = 0; i < gap.size(); ++i) {
        EXPECT_TRUE(placeholders[i] && placeholders[i] == play.stage().SearchVBlock(gap[i].x, gap[i].y)) << i;
    }
    EXPECT_EQ(play.stage().VBLOCKS.size(), gap.size());
}

TEST(Fall, SlipsComeFromAlternateSides) {
    // The brick at (2, 3) closes the column from above, so its three cleared cells can fill from
    // the sides only.
    Play play({.rows = {"..4", "..r", "..r", "..r"}}, SummonNothing);
    const Ref<BlockCtrl> left = play.BlockAt({1, 0});
    const Ref<BlockCtrl> right = play.BlockAt({3, 1});
    play.TapCell({2, 0});
    EXPECT_EQ(left->addr(), (Cell{2, 0}));
    EXPECT_EQ(right->addr(), (Cell{2, 1}));
}

TEST(Fall, AUnitFallsWithItsBlockUnlessUnitsFloat) {
    // The unit appears in the tapped cell, row 2, and sinks past two cleared cells to row 0 unless
    // it floats.
    for (const auto& [floats, row] : {std::pair{"false", 0}, {"true", 2}}) {
        Play play({.rows = {"r", "r", "r"}}, [&](Play& p) { p.Set("isLevitateUnit", floats); });
        play.TapCell({0, 2});
        EXPECT_THAT(play.UnitCells(), ElementsAre(Cell{0, row}));
    }
}

TEST(Fall, AMechThatHasLostItsBlockCatchesTheNext) {
    Play play({.rows = {"[__rC]", "r", "r"}}, FallStraight);
    const Ref<BlockCtrl> above = play.BlockAt({0, 3});
    play.TapCell({0, 0});
    EXPECT_EQ(above->addr(), (Cell{0, 2}));
    EXPECT_THAT(play.MechsAt({0, 2}), ElementsAre("Chain2"));
    // The chain holds the caught block in row 2, so nothing gets past it to the cells below.
    EXPECT_FALSE(play.HasBlock({0, 0}));
}

TEST(Fall, NewBlocksOfAColumnEnterOneAfterAnother) {
    Play play({.rows = {"r", "r", "r", "r"}}, FallStraight);
    play.TapCell({0, 0});
    // Four blocks enter, so the last is three intervals behind the first.
    EXPECT_EQ(play.stage().intervalMax, 3);
}

TEST(Fall, PortalsThatLeadInACircleStillComeToRest) {
    // The portal in row 0 leads to the exit in row 4 of the same column, so blocks could go round
    // without end.
    Play play({.rows = {"[J_._]", ".", "r", "r", "[j_r_]"}}, SummonNothing);
    const double start = play.engine().time;
    play.TapCell({0, 0});
    EXPECT_LT(play.engine().time - start, 5);
}

}  // namespace
}  // namespace hx
