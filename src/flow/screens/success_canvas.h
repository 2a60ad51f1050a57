#pragma once

#include <functional>
#include <string>

#include "framework/template_restart.h"

namespace hx {

class Button;
class Label;
class PanelGroup;

// The clear screen: the ways on from a cleared stage, and now and then a video for coins.
class SuccessCanvas : public TemplateRestart {
public:
    Ref<Button> SuccessNext, SuccessRestart, ReturnMap, MovieReward;
    std::string moviePlacementId = "rewardedVideo";
    Ref<PanelGroup> mainButtonCanvasGrp, movieButtonCanvasGrp;
    std::string Trgx2Coin = "Trgx2Coin";
    Ref<Label> movieCoinText;

    void Restart() override;
    // Whether to offer a video. Every refusal raises the next chance by `rate`, until the offer is certain.
    static bool CalcAppearMovieRate(int rate);

private:
    void OnCreate() override;
    void OnFrame() override;

    void BindOnce(Ref<Button> button, const std::function<void()>& transit);
    void OfferMovie();
    void WatchMovie(int coins);
};

}  // namespace hx
