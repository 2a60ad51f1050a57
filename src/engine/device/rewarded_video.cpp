/*
 * Plays an intermission in place of a video: Show spawns it, OnFrame counts its time, and End
 * removes it and reports the result once.
 */
#include "engine/device/rewarded_video.h"

#include "engine/core/time.h"

namespace hx {

bool RewardedVideo::IsReady(std::string_view placementId) {
    const auto video = Instance();
    return video && video->placement == placementId && !video->showing;
}

void RewardedVideo::Show(std::string_view placementId, std::function<void(Result)> onResult) {
    if (!IsReady(placementId)) return onResult(Result::Failed);
    RewardedVideo& video = *Instance();
    video.elapsed = 0;
    video.report = std::move(onResult);
    video.showing = Spawn(video.intermission, &video.object());
}

void RewardedVideo::OnFrame() {
    if (!showing) return;
    // Capping the time at `seconds` lets the exact comparison below succeed.
    elapsed = std::min(elapsed + Time::Delta(), seconds);
    if (elapsed == seconds) End(Result::Finished);
}

void RewardedVideo::End(Result result) {
    if (!showing) return;
    std::exchange(showing, nullptr)->Destroy();
    // Both members are emptied before the call, so the callback may start another video.
    std::exchange(report, nullptr)(result);
}

}  // namespace hx
