/*
 * Sets up the clear screen on each restart: the ways on, and perhaps a video for coins. The offer
 * is decided once per restart, from the ad's readiness and a draw whose chance grows with a count
 * kept in the player's data. Starting the video locks both button groups; one callback pays the
 * coins, and the other gives back the main buttons.
 */
#include "flow/screens/success_canvas.h"

#include "data/level_design_manager.h"
#include "data/master_manager.h"
#include "data/player_data_manager.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "flow/advertisement_wrapper.h"
#include "flow/puzzle_main.h"
#include "framework/one_shot_animator.h"
#include "framework/sound.h"
#include "framework/touch.h"
#include "stage/status_manager.h"

namespace hx {
namespace {

constexpr int newThreeStarRate = 3;

// A rise to three stars triples the rate: going from 2 to 3 gives 3, while 1 to 2 or 3 to 3 gives
// 1.
int OfferRate() {
    const auto status = StatusManager::Instance();
    return status->numPreStar < status->numNewStar && status->numNewStar == 3 ? newThreeStarRate : 1;
}

}  // namespace

void SuccessCanvas::OnCreate() { MovieReward->interactable = false; }

void SuccessCanvas::Restart() {
    const int next = PuzzleMain::Instance()->GetSuccessNextLevelId();
    // A negative id means that there is no next level to go to.
    SuccessNext->interactable = next >= 0;
    BindOnce(SuccessNext, [next] {
        PuzzleMain::Instance()->TransitRestartTo(next);
        Log::Info("{0}:{1}", next, LevelDesignManager::Instance()->GetLevelName(next));
    });
    BindOnce(SuccessRestart, [] { PuzzleMain::Instance()->TransitRestart(false); });
    BindOnce(ReturnMap, [] { PuzzleMain::Instance()->TransitReturnMap(); });
    OfferMovie();
}

void SuccessCanvas::BindOnce(Ref<Button> button, const std::function<void()>& transit) {
    button->onClick.Replace(*this, [button, transit] {
        PlayOneShot(Sound::決定音);
        transit();
        button->interactable = false;
    });
}

void SuccessCanvas::OnFrame() {
    if (Qento::Touch::IsTouchExit()) object().Get<OneShotAnimator>()->SetTrigger(AnimeTrigger::TrgOut);
    // Readiness can change after the offer was decided, so it is read again each frame. The
    // decision itself stays in the group's flag.
    MovieReward->interactable = AdvertisementWrapper::IsReady(moviePlacementId);
}

void SuccessCanvas::OfferMovie() {
    const bool isReady = AdvertisementWrapper::IsReady(moviePlacementId);
    // The draw is skipped when no ad is ready, so such a screen does not change the count of
    // refusals.
    const bool isOffered = isReady && CalcAppearMovieRate(OfferRate());
    Log::Info("SuccessCanvas:ad{0}:ready:{1}", isReady, isOffered);
    movieButtonCanvasGrp->interactable = isOffered;
    if (!isOffered) return;

    const int factor = PlayerDataManager::Instance()->取得コイン常時二倍() ? 2 : 1;
    // The same amount is shown and later paid: a price of 50 becomes 100 for a player with the
    // doubling.
    const int coins = MasterManager::Instance()->scoreData.動画リワード獲得コイン価格 * factor;
    if (movieCoinText) movieCoinText->text = Format("+{0}", coins);
    MovieReward->onClick.Replace(*this, [this, coins] { WatchMovie(coins); });
}

void SuccessCanvas::WatchMovie(int coins) {
    // Before the showing, which may fail and answer at once.
    mainButtonCanvasGrp->interactable = movieButtonCanvasGrp->interactable = false;
    const Ref<SuccessCanvas> self = this;
    // The coins are added even when the screen is gone by then; only the animation needs it. They
    // count both for the stage and for the player's balance.
    const auto pay = [self, coins] {
        StatusManager::Instance()->numGetCoin += coins;
        PlayerDataManager::Instance()->AddCoin(coins);
        if (self) self->object().Get<OneShotAnimator>()->Trigger(self->Trgx2Coin);
    };
    AdvertisementWrapper::Show(moviePlacementId, pay, [buttons = mainButtonCanvasGrp] {
        if (buttons) buttons->interactable = true;
    });
}

bool SuccessCanvas::CalcAppearMovieRate(int rate) {
    // Such a rate refuses without touching the count.
    if (rate <= 0) return false;
    const auto player = PlayerDataManager::Instance();
    const int denominator = MasterManager::Instance()->generalSettings.AppearMovieDenominator;
    const int count = player->countNotAppearMovie();
    // Testing the count first keeps the range from becoming empty or negative. With a denominator
    // of 10 and a rate of 3, refusals raise the count to 3, 6 and 9; the next draw is then
    // Range(0, 1), which cannot reach 3, so the offer is certain.
    const bool isOffered = count >= denominator || Random::Range(0, denominator - count) < rate;
    Log::Info("CalcAppearMovieRate({0}), {1}, numAppearMovieDenominator:{2}, countNotAppearMovie:{3}", rate, isOffered,
              denominator, count);
    // An offer starts the count over, even if the player does not watch the video.
    player->countNotAppearMovie(isOffered ? 0 : count + rate);
    return isOffered;
}

}  // namespace hx
