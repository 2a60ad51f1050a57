#pragma once

#include <functional>
#include <string_view>

// The one place where the game deals with rewarded videos.
namespace hx::AdvertisementWrapper {

// The player has a movie charge left, and there is something to show.
bool IsReady(std::string_view placementId);
// Only a view to the end runs `finishedCallback` and is booked. `allCallback` runs last, whatever the result.
void Show(std::string_view placementId, const std::function<void()>& finishedCallback,
          const std::function<void()>& allCallback);
// Books a finished view: counts it, spends a movie charge and saves.
void CommonFinishMethod();

}  // namespace hx::AdvertisementWrapper
