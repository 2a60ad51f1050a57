/*
 * Moves a finger over rows of blocks and checks the chain that follows it: which blocks join or
 * leave, how the others look, and what is summoned on release. Tests that look at a chain while it
 * grows use Down, Move and Up one by one, while Trace makes the whole gesture at once. The rules
 * are set by a callback before the first touch.
 */
#include "play/play.h"

namespace hx {
namespace {

using Cell = Play::Cell;
using Look = BlockCtrl::LifePhase;
using testing::ElementsAre;

void UseTracing(Play& play) { play.Set("isTapBlock", "false"); }
void UseTracePreset(Play& play) { play.Apply(lab::RulePreset::Trace); }

// Keeps the order in which the blocks were joined, so the last cell is the tail.
std::vector<Cell> TracedCells(const Play& play) {
    std::vector<Cell> cells;
    for (const auto& block : play.stage().traceBlocks) cells.push_back(block->addr());
    return cells;
}

// Previews live in UNITS beside the units of the field, so those are left out, as are vanished and
// hidden ones. An entry can be empty, which is why it is tested first.
int PreviewCount(const Play& play) {
    return int(std::ranges::count_if(play.stage().UNITS, [](const auto& unit) {
        return unit && !unit->isFieldUnit && !unit->IsVanished() && unit->object().IsActive();
    }));
}

TEST(Trace, TheChainFollowsTheFingerOutAndBack) {
    Play play({.rows = {"rrrrrrr"}}, UseTracing);
    play.Down(play.PointOf({0, 0}));
    play.Move(play.PointOf({2, 0}));
    EXPECT_THAT(TracedCells(play), ElementsAre(Cell{0, 0}, Cell{1, 0}, Cell{2, 0})) << "the skipped block joins too";
    EXPECT_EQ(play.BlockAt({1, 0}).phase(), Look::Traced);
    EXPECT_EQ(play.BlockAt({5, 0}).phase(), Look::Shined);
    EXPECT_EQ(play.BlockAt({5, 5}).phase(), Look::Masked);
    EXPECT_EQ(PreviewCount(play), 1);

    // The tail is at {2, 0}, and going straight to {0, 0} passes over {1, 0}, so the chain stays
    // at 3. Reaching {5, 0} makes it 6 with two previews, and {4, 0}, next to the tail, cuts it to
    // 5 with one.
    play.Move(play.PointOf({0, 0}));
    EXPECT_EQ(TracedCells(play).size(), 3) << "only the block before the tail shortens it";
    play.Move(play.PointOf({5, 0}));
    EXPECT_EQ(PreviewCount(play), 2);
    play.Move(play.PointOf({4, 0}));
    EXPECT_EQ(TracedCells(play).size(), 5);
    EXPECT_EQ(PreviewCount(play), 1);

    const Ref<BlockCtrl> untraced = play.BlockAt({5, 0});
    play.Up();
    play.Settle();
    EXPECT_THAT(play.UnitCells(), ElementsAre(Cell{4, 0}));
    EXPECT_EQ(play.UnitAt({4, 0}).sml(), Block::SMLType::S);
    EXPECT_TRUE(untraced);
}

TEST(Trace, AShortOrStrayChainIsDroppedWithItsPreviews) {
    Play play({.rows = {"rrrrrrr"}}, UseTracing);
    play.Trace({{0, 0}, {1, 0}});
    EXPECT_EQ(play.log.Count("cancel count < traceMin"), 1);
    play.Trace({{0, 0}, {5, 0}, {5, -3}});
    EXPECT_EQ(play.log.Count("cancel out of field"), 1);
    // This release is on the board but off the group, and like the two before it must cost no
    // step.
    play.Trace({{0, 0}, {5, 0}, {5, 5}});

    EXPECT_EQ(play.status().GetSteps(), 0);
    EXPECT_EQ(PreviewCount(play), 0);
}

TEST(Trace, AChainCannotCrossItself) {
    Play play({.rows = {"rrrrr"}}, UseTracing);
    play.Down(play.PointOf({2, 0}));
    play.Move(play.PointOf({4, 0}));
    // From {2, 0} the finger went right, so this block could only be reached back through the
    // chain; it is masked although its colour matches.
    EXPECT_EQ(play.BlockAt({0, 0}).phase(), Look::Masked);
}

TEST(Trace, ChargedUnitsLinkTwoColoursWhenTheRulesSaySo) {
    for (const auto& [rule, length] : {std::pair{"isTraceUnit", 4}, {"isConnectUnit", 7}, {"isChainGem", 7}}) {
        Play play({.rows = {"rrrRGgg"}}, [&](Play& p) {
            UseTracePreset(p);
            // Switched off first, so that each rule is tried on its own; the line below turns it
            // on again in its own case. A length of 4 means the chain stops at the red unit, 7
            // that it crosses to the green one and its blocks.
            p.Set("isConnectUnit", "false");
            p.Set(rule, "true");
        });
        play.Down(play.PointOf({0, 0}));
        for (const int x : {3, 4, 6}) play.Move(play.PointOf({x, 0}));
        EXPECT_EQ(TracedCells(play).size(), length) << rule;
    }
}

TEST(Trace, AChainThatEndsOnAUnitSummonsBeforeIt) {
    Play play({.rows = {"rrrrrR"}}, UseTracePreset);
    // Kept from before the trace, to show that the unit at {5, 0} is still the same object and not
    // a new one in its place.
    const Ref<UnitCtrl> standing = play.UnitAt({5, 0});
    play.Trace({{0, 0}, {5, 0}});
    EXPECT_THAT(play.UnitCells(), ElementsAre(Cell{4, 0}, Cell{5, 0}));
    EXPECT_EQ(&play.UnitAt({5, 0}), standing.Get());
}

}  // namespace
}  // namespace hx
