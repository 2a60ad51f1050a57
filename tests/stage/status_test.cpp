/*
 * Drives the stage's status object by hand and checks what it counts, what verdict it gives and
 * what the HUD then shows. Nearly every test first builds a Play with its own goals, rows and
 * moves, because the HUD, master data and level data are reached through Instance() calls
 * afterwards. Pieces are reported with IncUnits, IncBlocks and IncMechs, and CheckStatus is asked
 * for the outcome. The score tests change the rate tables first and then compare score, coins,
 * gauge width and praise with them.
 */
#include <gmock/gmock.h>

#include "data/level_data.h"
#include "data/level_design_manager.h"
#include "data/master_manager.h"
#include "data/mech_data.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "flow/screens/hud_canvas.h"
#include "framework/number.h"
#include "play/play.h"
#include "stage/score.h"

namespace hx {
namespace {

using Color = Block::Color;
using Verdict = StatusCheckResult;

HUDCanvas& Hud() { return *HUDCanvas::Instance(); }

// The end of the name of the first glyph that a number shows: "7", "check".
std::string FirstGlyph(const Number& number) {
    // Needs a number with at least one child image. A sprite name without an underscore comes back
    // whole, since npos + 1 is 0.
    const std::string& name = number.object().children().front()->Get<Image>()->sprite.name();
    return name.substr(name.rfind('_') + 1);
}

TEST(Status, EachPieceLowersItsOwnGoalsAndTheLastMoveMayStillWin) {
    Play play({.goals = {{"Block_Red", 2}, {"Unit_Colorless", 2}, {"Unit_Red", 1}, {"Mech_Ice", 0}}});
    StatusManager& status = play.status();
    // A red unit lowers both unit goals, 2 to 1 and 1 to 0. The blue one lowers only
    // Unit_Colorless, 1 to 0.
    status.IncUnits(Color::Red, nullptr);
    status.IncUnits(Color::Blue, nullptr);
    // Green has no goal and changes nothing, while the red block takes goal 0 from 2 to 1.
    status.IncBlocks(Color::Green, nullptr);
    status.IncBlocks(Color::Red, nullptr);
    status.IncMechs(MechGroup("Ice"), nullptr);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments. The ice goal starts at 0 and still counts down, to -1, though its number is
    // hidden.
    EXPECT_THAT((std::array{play.GoalLeft(0), play.GoalLeft(1), play.GoalLeft(2), play.GoalLeft(3)}),
                testing::ElementsAre(1, 0, 0, -1));
    EXPECT_FALSE(Hud().normaNumbers[3]->object().IsActive());
    EXPECT_EQ(status.CheckStatus(), Verdict::None);

    // Three shuffles alone would give FailureCauseShuffle, as the next test shows. With no moves
    // left the plain Failure takes precedence.
    status.SetMoves(0);
    for (int shuffle = 0; shuffle < 3; ++shuffle) status.IncContinuousShuffleCount();
    EXPECT_EQ(status.CheckStatus(), Verdict::Failure);
    // The last red block takes goal 0 to 0, and a win outranks both the spent moves and the
    // shuffles.
    status.IncBlocks(Color::Red, nullptr);
    EXPECT_EQ(status.CheckStatus(), Verdict::Sucess);
}

TEST(Status, AStageWithoutGoalsOrLimitEndsOnlyByShuffles) {
    // A limit of 0 means no limit and is held as -1, which must survive the tap.
    Play play({.rows = {"rrr"}, .moves = 0});
    play.TapCell({0, 0});
    StatusManager& status = play.status();
    EXPECT_EQ(status.numMoves, -1);
    EXPECT_EQ(FirstGlyph(*Hud().movesNumber), "infinity");
    // An empty goal list does not count as a win, so the verdict stays None until the third
    // shuffle in a row.
    for (const Verdict verdict : {Verdict::None, Verdict::None, Verdict::FailureCauseShuffle}) {
        status.IncContinuousShuffleCount();
        EXPECT_EQ(status.CheckStatus(), verdict);
    }
}

TEST(Status, AGoalShowsItsOldCountUntilTheParticleHasArrived) {
    // The blue goal stays open, so meeting the red one does not win the stage.
    Play play({.goals = {{"Block_Red", 1}, {"Block_Blue", 99}}});
    StatusManager& status = play.status();
    Object& piece = play.BlockAt({4, 4}).object();
    // Passing a real piece starts the effect. Two frames later the HUD still shows 1, although the
    // block has been counted.
    status.IncBlocks(Color::Red, piece);
    play.Step(2);
    EXPECT_EQ(FirstGlyph(*Hud().normaNumbers[0]), "1");
    EXPECT_TRUE(status.IsEffectsPlaying());

    play.StepUntil([&] { return !status.IsEffectsPlaying(); }, "the particle");
    EXPECT_EQ(FirstGlyph(*Hud().normaNumbers[0]), "check");
    // The goal is already met, so no second effect starts, yet the count goes on from 0 to -1.
    status.IncBlocks(Color::Red, piece);
    EXPECT_FALSE(status.IsEffectsPlaying());
    EXPECT_EQ(play.GoalLeft(), -1);
}

TEST(Status, TalksAreQueuedOnceWhenTheirCountsAreReached) {
    Play play({.goals = {{"Block_Red", 50}}});
    using Type = GameEventTrigger::Type;
    auto& talks = LevelDesignManager::Instance()->GetLevelData(Play::Level::levelId)->tutorialEvents;
    talks = {{.tutorialId = 1, .trigger = {Type::ノルマが減った, 2}},
             {.tutorialId = 2, .trigger = {Type::ノルマが減った, 3}},
             {.tutorialId = 3, .trigger = {Type::ルミが起きた, 0}}};
    StatusManager& status = play.status();
    // InitGameEvent is given only the level id, so the talks must be in the level data before this
    // call.
    status.InitGameEvent(Play::Level::levelId);

    std::vector<int> due;
    for (int i = 0; i < 4; ++i) {
        status.IncBlocks(Color::Red, nullptr);
        // No talk due gives null, noted as 0. The second and third blocks reach the counts 2 and
        // 3, the fourth repeats nothing, and the talk with the other trigger stays out.
        const GameEventData* talk = status.DequeueGameEvent();
        due.push_back(talk ? talk->tutorialId : 0);
    }
    EXPECT_THAT(due, testing::ElementsAre(0, 1, 2, 0));
}

TEST(Score, LaterPassesOfAMoveAreWorthMore) {
    // 7 * 3 * 10 is 210. A later pass multiplies it by 1 + 0.5, giving 315, and combo 4 earns no
    // more than combo 1.
    for (const auto [combo, expected] : {std::pair{0, 210}, {1, 315}, {4, 315}}) {
        EXPECT_EQ(Score::CalcUnitMatchScore(7, 3, 10, combo, 0.5), expected);
    }
}

TEST(Score, AHitPaysForItsMechsOrElseForItsBlockAndForCoinsOnce) {
    Play play({});
    StatusManager& status = play.status();
    ScoreData& rates = MasterManager::Instance()->scoreData;
    MechData crate, coin;
    crate.score = 7;
    coin.type = MechType::Coin();

    // Two crates of 7 make 14, and nothing is added for the block itself.
    status.AddMechDamageScore({&crate, &crate}, true, {});
    EXPECT_EQ(status.numScore, 14);
    // Coins bring no score of their own, so the block rate is paid instead. Two coins in one hit
    // still pay a single coin price, and the exchange clears the purse for the next part.
    status.AddMechDamageScore({&coin, &coin}, true, {});
    EXPECT_EQ(status.numScore, 14 + rates.ピース破壊スコア);
    EXPECT_EQ(std::exchange(status.numGetCoin, 0), rates.コインの価格);

    rates.各スター初獲得時のコイン価格 = {1, 10, 100};
    // Going from one star to three pays the second and third entries, 10 + 100. Going from three
    // to three pays nothing.
    status.AddCoinByGetStar(1, 3);
    status.AddCoinByGetStar(3, 3);
    EXPECT_EQ(status.numGetCoin, 110);
}

TEST(Score, TheGaugeStaysInItsFrameAndLightsEachStarAtItsThreshold) {
    Play play({});
    const Object& gauge = Hud().scoreGauge->object();
    EXPECT_EQ(gauge.size.x, Hud().scoreGaugeMinWidth);

    // Reaching a threshold exactly is enough to light its star, and the gauge then ends right at
    // that star.
    play.status().SetScore(play.stage().GetCheckedNormaStarScores()[1]);
    EXPECT_EQ(Hud().scoreStars[1]->sprite, Hud().scoreStarOn);
    EXPECT_EQ(Hud().scoreStars[2]->sprite, Hud().scoreStarOff);
    EXPECT_NEAR(gauge.WorldBounds().max.x, Hud().scoreStars[1]->object().WorldPosition().x, 0.001f);

    play.status().SetScore(1'000'000'000);
    EXPECT_FLOAT_EQ(gauge.size.x, Hud().scoreGaugeRect->size.x);
}

TEST(Score, PraiseFollowsItsTableAndKeepsQuietInTheBonus) {
    Play play({});
    StatusManager& status = play.status();
    // The table is out of order on purpose: 5 must find its own entry, 4 has none and earns no
    // word, and 12 lies past the largest entry and takes the word of 8.
    MasterManager::Instance()->scoreData.スコア誉め言葉 = {{3, {"", "three"}}, {8, {"", "eight"}}, {5, {"", "five"}}};
    for (const auto [chain, word] : {std::pair{5, "five"}, {4, ""}, {12, "eight"}}) {
        status.chain = chain;
        EXPECT_EQ(status.CreateEffectGoodWord({}), *word != 0);
        EXPECT_EQ(status.object().Find("ChainEffect/Text")->Get<Label>()->text, word);
        // Each praise has to finish before the next chain is tried.
        play.StepUntil([&] { return !status.IsEffectsPlaying(); }, "the praise");
    }

    // Chain 5 earned a word above but none while the bonus is being stocked. The 30 points reach
    // numBonusScore through the flush.
    status.StartStockScore(true);
    status.chain = 5;
    EXPECT_FALSE(status.CreateEffectGoodWord({}));
    status.AddScore(30, {}, true);
    status.FlushStockScore({});
    EXPECT_EQ(status.numBonusScore, 30);
}

}  // namespace
}  // namespace hx
