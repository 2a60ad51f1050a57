/*
 * Ends stages through the controls of the screens and checks what the windows that follow do to
 * the player's data: extra moves, hearts, video charges and coins. Every test starts its own
 * FrontPlay, and GiveUp takes a running stage to the point where hearts are spent. The limits on
 * hearts and charges are read from the master settings, so those expectations follow the data.
 */
#include <set>

#include "data/master_manager.h"
#include "engine/device/rewarded_video.h"
#include "engine/ui/button.h"
#include "flow/screens/success_canvas.h"
#include "play/front_play.h"
#include "stage/status_manager.h"

namespace hx {
namespace {

using Mode = FrontCanvas::Mode;

// The wait after which a video is expected to have run to its end and paid.
constexpr float videoSeconds = 6;

const GeneralSettings& Settings() { return MasterManager::Instance()->generalSettings; }

// Needs a stage in play. 1.5 seconds after the tap the mode is still Continue but no control is
// listed, so nothing can be tapped twice while the screen goes away.
void GiveUp(FrontPlay& play) {
    play.Lose();
    play.Click("GiveUp");
    play.Wait(1.5f);
    EXPECT_EQ(play.mode(), Mode::Continue);
    EXPECT_THAT(play.Controls(), testing::IsEmpty());
    play.Wait(1);
    play.Settle();
}

TEST(Continue, ExtraMovesLetTheSameStageBeWon) {
    FrontPlay play;
    play.EnterStage();
    play.Lose();
    ASSERT_EQ(play.mode(), Mode::Continue);
    EXPECT_TRUE(play.Shows("out of moves"));
    play.Choose("ExtraMove");
    EXPECT_EQ(StatusManager::Instance()->numMoves, 5);
    play.Win();
    EXPECT_EQ(play.mode(), Mode::Success);
}

TEST(Hearts, GivingUpSpendsThemAndTheClockOrAWholeVideoBringsThemBack) {
    FrontPlay play;
    play.EnterStage();
    GiveUp(play);
    // One heart is already gone, so the count starts below the maximum. With a maximum of 5 the
    // passes would see 4, 3, 2 and 1, and the last one leaves 0.
    for (int hearts = Settings().StaminaMax - 1; hearts > 0; --hearts) {
        ASSERT_EQ(play.player().GetStaminaNow(), hearts);
        play.Choose("Play");
        GiveUp(play);
    }
    EXPECT_FALSE(play.CanReach("Play"));

    // One recovery period brings back one heart, which is spent again at once, so the video part
    // below starts from 0.
    play.AdvanceClock(Settings().StaminaRecoverySeconds);
    play.Wait(1);
    play.Choose("Play");
    GiveUp(play);

    // A skipped video gives no heart, but it takes no charge either.
    play.Choose("Recover");
    play.Choose("Watch");
    play.Choose("Skip");
    EXPECT_EQ(play.player().GetStaminaNow(), 0);
    EXPECT_EQ(play.player().GetMovieNow(), Settings().MovieMax);

    play.Choose("Recover");
    play.Click("Watch");
    play.Wait(videoSeconds);
    EXPECT_TRUE(play.CanReach("Play"));
    // A whole video fills the hearts to the maximum and costs one charge; relaunching before the
    // check shows that both were stored.
    play.Relaunch();
    EXPECT_EQ(play.player().GetStaminaNow(), Settings().StaminaMax);
    EXPECT_EQ(play.player().GetMovieNow(), Settings().MovieMax - 1);
    EXPECT_EQ(play.log.Count("Video completed"), 1);
}

TEST(Hearts, WithoutAMovieChargeTheWindowOffersOnlyItsWayOut) {
    FrontPlay play;
    play.player().DecStamina(1);
    play.player().DecMovie(Settings().MovieMax);
    play.EnterMap();
    play.Choose("AddHearts");
    EXPECT_FALSE(play.CanReach("Watch"));
    play.Choose("Close");
    EXPECT_TRUE(play.CanReach("AddHearts"));
}

TEST(Success, ItsVideoPaysOnceAndItsReplayIsFree) {
    FrontPlay play;
    // By the rule that the last test checks, a rate equal to the denominator has a longest wait of
    // 1, so the offer is sure to appear.
    play.player().countNotAppearMovie(Settings().AppearMovieDenominator);
    play.EnterStage();
    play.Win();
    const int coins = play.player().GetCoinNum();
    play.Click("MovieReward");
    play.Wait(1);
    EXPECT_FALSE(play.CanReach("Next"));
    play.Wait(videoSeconds);
    EXPECT_GE(play.Saved().numCoin, coins + MasterManager::Instance()->scoreData.動画リワード獲得コイン価格);
    EXPECT_EQ(play.Saved().countNotAppearMovie, 0);
    EXPECT_FALSE(play.CanReach("MovieReward"));

    const int cleared = play.levelId();
    play.Choose("Restart");
    EXPECT_EQ(play.levelId(), cleared);
    EXPECT_EQ(play.player().GetStaminaNow(), Settings().StaminaMax);
}

TEST(Success, AVideoThatFailsPaysNothingAndGivesTheButtonsBack) {
    FrontPlay play;
    play.player().countNotAppearMovie(Settings().AppearMovieDenominator);
    play.EnterStage();
    play.Win();
    const int coins = play.player().GetCoinNum();

    // The video is withdrawn between the frame that offers it and the tap.
    RewardedVideo::Instance()->placement = "another";
    // The handler is called directly, so that no frame runs in between and the button is still
    // there.
    Scene::Current().Find("MovieReward")->Get<Button>()->onClick();
    play.Settle();
    EXPECT_EQ(play.log.TakeErrors("Video failed to show"), 1);
    EXPECT_EQ(play.player().GetCoinNum(), coins);
    EXPECT_TRUE(play.CanReach("Next"));
}

TEST(Success, EveryClearWithoutAnOfferMakesTheNextOneLikelier) {
    FrontPlay play;
    const int denominator = Settings().AppearMovieDenominator;
    EXPECT_FALSE(SuccessCanvas::CalcAppearMovieRate(0));
    for (const int rate : {1, 3}) {
        std::set<int> waits;
        for (int round = 0; round < 200; ++round) {
            int clears = 1;
            while (!SuccessCanvas::CalcAppearMovieRate(rate)) ++clears;
            waits.insert(clears);
        }
        EXPECT_EQ(*waits.begin(), 1);
        // The quotient is rounded up: a denominator of 10 and a rate of 3 would give (10 + 3 - 1)
        // / 3 = 4. The 200 rounds have to meet both the shortest and the longest wait.
        EXPECT_EQ(*waits.rbegin(), (denominator + rate - 1) / rate);
    }
}

}  // namespace
}  // namespace hx
