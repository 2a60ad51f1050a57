#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/template.h"

namespace hx {

// A desktop has no advertising service, so a rewarded video is a built-in intermission of a few seconds. Nothing is
// contacted.
class RewardedVideo : public Component, public Registered<RewardedVideo> {
public:
    enum class Result { Failed, Skipped, Finished };

    std::string placement = "rewardedVideo";
    float seconds = 5;
    // Covers the screen for as long as it lasts.
    Template intermission;

    static bool IsReady(std::string_view placementId);
    // What is not ready fails at once.
    static void Show(std::string_view placementId, std::function<void(Result)> onResult);

    void Skip() { End(Result::Skipped); }
    // From 0 to 1.
    float Progress() const { return elapsed / seconds; }

private:
    void OnCreate() override { Register(); }
    void OnFrame() override;

    void End(Result result);

    Ref<Object> showing;
    float elapsed = 0;
    std::function<void(Result)> report;
};

}  // namespace hx
