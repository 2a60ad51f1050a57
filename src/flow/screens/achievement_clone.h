#pragma once

#include "framework/template_restart.h"

namespace hx {

class Achievement;
class Image;
class Label;
class Number;

// One row of the achievement list: the condition, the progress and the reward.
class AchievementClone : public TemplateRestart {
public:
    Ref<Label> descriptionText;
    Ref<Image> achievementIcon, completeIcon;
    Ref<Number> numberScore, reqNumber;
    Ref<Image> gaugeScore;
    float scoreGaugeMinWidth = 10;
    // As large as the full bar.
    Ref<Object> scoreGaugeRect;
    Ref<Number> rewCoinNumber;
    // The closed and the open lock on a unit that is the reward.
    Ref<Image> rewLock, rewLock2;
    Ref<Image> rewIcon;

    const Achievement* myAchievement = nullptr;

    // The row is filled in its next frame.
    void Restart() override { waitingStart = true; }
    void SetScore(int num, int numMaxScore);

private:
    void OnFrame() override;

    void RestartCore();
    void ShowGauge();

    bool waitingStart = false;
    float share = 0;
};

}  // namespace hx
