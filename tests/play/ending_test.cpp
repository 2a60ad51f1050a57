#include <set>

#include "flow/puzzle_main.h"
#include "framework/common_effects.h"
#include "play/play.h"

namespace hx {
namespace {

using testing::IsEmpty;

// All that lies around and above the given lowest rows is outside the field.
std::vector<std::string> Island(std::vector<std::string> rows) {
    rows.insert(rows.begin(), Block::fieldH - rows.size(), "");
    for (std::string& row : rows) row += std::string(Block::fieldW, '=');
    return rows;
}

TEST(Ending, TheMovesLeftAfterAWinBecomeUnitsThatAllGoOff) {
    Play play({.rows = {"rrr"}, .goals = {{"Block_Red", 3}}, .moves = 6});
    play.TapCell({0, 0});

    EXPECT_TRUE(play.IsWon());
    EXPECT_EQ(play.status().GetMoves(), 0);
    EXPECT_THAT(play.UnitCells(), IsEmpty());
    EXPECT_GE(play.status().numBonusScore, 100 + 110 + 120 + 130 + 140);
    EXPECT_EQ(play.status().numScore, 3 * 40 + play.status().numBonusScore);
}

TEST(Ending, OnASmallBoardTheBonusEnlargesItsUnitsAndTakesSeveralWaves) {
    using enum Block::SMLType;
    const struct {
        int moves;
        // The summoned unit then goes off before the bonus, and its card is in the deck twice.
        const char* goesOffByItself;
        std::vector<Block::SMLType> sizes;
    } cases[] = {
        {12, "false", {M, S, M, L, S, M, L, S, M, L, S, M}},  // the summoned one first
        {7, "true", {S, S, M, M, L, L}},
    };
    for (const auto& c : cases) {
        Play play({.rows = Island({"rrr", "rrr"}), .goals = {{"Block_Red", 6}}, .moves = c.moves, .weights = {1}},
                  [&](Play& p) { p.Set("isAutoAbsorbSkill", c.goesOffByItself); });
        play.TouchCell({0, 0});
        std::vector<Block::SMLType> sizes;
        Ref<UnitCtrl> last;
        play.StepUntil(
            [&] {
                const auto& units = play.stage().UNITS;
                if (play.stage().isLumivexModeNow && !units.empty() && units.back() && !units.back()->IsDetonate() &&
                    units.back() != last) {
                    last = units.back();
                    sizes.push_back(last->sml());
                }
                return play.IsWon();
            },
            "end");

        EXPECT_THAT(sizes, testing::ElementsAreArray(c.sizes)) << c.moves;
        EXPECT_EQ(play.status().GetMoves(), 0) << c.moves;
    }
}

TEST(Ending, ALevelCanGoWithoutItsBonus) {
    Play play({.rows = {"rrr"}, .goals = {{"Block_Red", 3}}, .moves = 6, .hasBonusPhase = false});
    play.TapCell({0, 0});
    EXPECT_TRUE(play.IsWon());
    EXPECT_EQ(play.status().GetMoves(), 5);
}

// Only red is dealt, so the deck has no unit for the green block.
TEST(Ending, ABonusThatCanDoNothingEnds) {
    Play play({.rows = Island({"rrg"}), .goals = {{"Block_Red", 2}}, .weights = {1}},
              [](Play& p) { p.Set("numSGMin", "2"); });
    play.TapCell({0, 0});
    EXPECT_TRUE(play.IsWon());
    EXPECT_EQ(play.status().GetMoves(), 19);
}

TEST(Ending, TheLastMoveCanStillWin) {
    Play play({.rows = {"rrr"}, .goals = {{"Block_Red", 3}}, .moves = 1});
    play.TapCell({0, 0});
    EXPECT_TRUE(play.IsWon());
}

TEST(Ending, WithoutMovesTheStageIsLostUntilMoreAreGiven) {
    Play play({.rows = {"rrr.ggg"}, .goals = {{"Block_Green", 3}}, .moves = 1});
    play.TapCell({0, 0});
    EXPECT_TRUE(play.IsLost());
    EXPECT_EQ(play.status().CheckStatus(), StatusCheckResult::Failure);

    PuzzleMain::Instance()->TransitExtraMove();
    play.Settle();
    EXPECT_TRUE(play.IsAwaitingMove());
    play.TapCell({5, 0});
    EXPECT_TRUE(play.IsWon());
}

TEST(Ending, ThreeShufflesInVainLoseTheStage) {
    // The first has no three blocks alike, and the second no block that could be shuffled.
    for (const char* row : {"rgbrgb", "R=G"}) {
        Play play({.rows = Island({row}), .goals = {{"Block_Red", 9}}});
        EXPECT_TRUE(play.IsLost()) << row;
        EXPECT_EQ(play.status().CheckStatus(), StatusCheckResult::FailureCauseShuffle) << row;
        EXPECT_EQ(play.log.Count("start shuffle"), 3) << row;
        EXPECT_THAT(play.Controls(), testing::ElementsAre(testing::Field(&Play::Control::text, "Give up"))) << row;
    }
}

// Its three reds stand together half the time, and a shuffle that brings them together has helped. The flow judges a
// shuffle once its banner has gone: with the authored timing the board is idle by then, and with the slower one it is
// not.
TEST(Ending, TheThirdShuffleInARowLosesTheStageEvenIfItHelps) {
    for (const float longerStay : {0.0f, 1.0f}) {
        std::set<int> helpful;
        for (uint64_t seed = 1; helpful.size() < 3 && seed < 60; ++seed) {
            // It outlives the stage, which points to it. Until the rule asks for three, the two reds alike are a group.
            CommonEffects timing;
            Play play(
                {.rows = Island({"rrgr=G"}), .goals = {{"Block_Red", 9}}}, [](Play& p) { p.Set("numSGMin", "2"); },
                seed);
            timing = *play.stage().commonEffects;
            timing.shuffleStayDuration += longerStay;
            play.stage().commonEffects = &timing;
            play.Set("numSGMin", "3");
            play.Settle();

            const int shuffles = play.log.Count("start shuffle");
            const bool hasGroup = !play.stage().GetPlayableClusters().empty();
            EXPECT_EQ(play.UnitAt({5, 0}).color(), Block::Color::Green);
            EXPECT_EQ(play.IsAwaitingMove(), shuffles < 3) << "seed " << seed << ", " << longerStay;
            EXPECT_EQ(play.IsLost(), shuffles == 3) << "seed " << seed << ", " << longerStay;
            if (shuffles < 3) EXPECT_TRUE(hasGroup) << "seed " << seed;
            if (hasGroup) helpful.insert(shuffles);
        }
        EXPECT_THAT(helpful, testing::ElementsAre(1, 2, 3)) << longerStay;
    }
}

}  // namespace
}  // namespace hx
