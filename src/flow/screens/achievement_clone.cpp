/*
 * Fills one achievement row in two steps: a restart only raises a flag, and the next frame copies
 * the achievement's text, pictures, progress and reward into the widgets. myAchievement must be
 * set by then. The gauge is resized in every frame from the stored share.
 */
#include "flow/screens/achievement_clone.h"

#include <algorithm>

#include "data/achievement.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/number.h"

namespace hx {

void AchievementClone::OnFrame() {
    if (std::exchange(waitingStart, false)) RestartCore();
    // The row takes its width from the list, which is laid out later and may be resized.
    ShowGauge();
}

void AchievementClone::RestartCore() {
    const Achievement& achievement = *myAchievement;
    descriptionText->text = achievement.description();
    achievementIcon->sprite = achievement.require().GetImage();
    object().tag = "AchievementClone";
    SetScore(achievement.currentValue, achievement.requiredValue());

    // A repeatable achievement never counts as done, so a unit reward on it keeps the closed lock.
    const bool isDone = achievement.completeCount > 0 && !achievement.isRepeat();
    completeIcon->object().SetActive(isDone);

    const Reward& reward = achievement.reward();
    rewIcon->sprite = reward.GetImage();
    rewCoinNumber->object().SetActive((reward.isCoin() || reward.isItem()) && reward.count > 0);
    rewCoinNumber->SetValue(reward.count);
    rewLock->object().SetActive(reward.isUnit() && !isDone);
    rewLock2->object().SetActive(reward.isUnit() && isDone);
}

void AchievementClone::SetScore(int num, int numMaxScore) {
    numberScore->SetValue(num);
    reqNumber->SetValue(numMaxScore);
    // 3 of 10 gives 0.3, and 15 of 10 is capped at 1. A requirement of 0 gives 0 instead of a
    // division by zero.
    share = numMaxScore > 0 ? float(std::min(num, numMaxScore)) / float(numMaxScore) : 0;
    ShowGauge();
}

void AchievementClone::ShowGauge() {
    const Vec2 full = scoreGaugeRect->RectSize();
    // At the default minimum of 10, a share of 0.02 on a bar 200 wide gives 10, not 4.
    gaugeScore->object().size = {std::max(full.x * share, scoreGaugeMinWidth), full.y};
}

}  // namespace hx
