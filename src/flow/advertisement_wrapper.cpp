/*
 * Offers a rewarded video only while the player data allows one, and sorts its outcome into
 * callbacks. A finished view first runs the caller's reward and is then booked and saved.
 */
#include "flow/advertisement_wrapper.h"

#include "data/achievement_manager.h"
#include "data/player_data_manager.h"
#include "engine/core/log.h"
#include "engine/device/rewarded_video.h"

namespace hx::AdvertisementWrapper {

bool IsReady(std::string_view placementId) {
    const auto player = PlayerDataManager::Instance();
    return player && player->IsMoviePlayable() && RewardedVideo::IsReady(placementId);
}

void Show(std::string_view placementId, const std::function<void()>& finishedCallback,
          const std::function<void()>& allCallback) {
    // The callbacks are captured by copy, so they stay valid if the result comes after Show has
    // returned. Neither may be empty, since calling an empty std::function throws.
    RewardedVideo::Show(placementId, [finishedCallback, allCallback](RewardedVideo::Result result) {
        switch (result) {
            case RewardedVideo::Result::Failed: Log::Error("Video failed to show"); break;
            case RewardedVideo::Result::Skipped: Log::Warning("Video was skipped - Do NOT reward the player"); break;
            case RewardedVideo::Result::Finished:
                Log::Info("Video completed - Offer a reward to the player");
                finishedCallback();
                // Comes after the reward, so that its save also covers player data which the
                // reward has changed.
                CommonFinishMethod();
                break;
        }
        allCallback();
    });
}

void CommonFinishMethod() {
    AchievementManager::Instance()->UpdateInstantRequire(Require(Require::Type::広告動画を見た回数), 1, false);
    PlayerDataManager::Instance()->DecMovie(1);
    PlayerDataManager::Save();
}

}  // namespace hx::AdvertisementWrapper
