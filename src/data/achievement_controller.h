#pragma once

#include <functional>
#include <vector>

#include "data/achievement.h"
#include "engine/scene/component.h"

namespace hx {

// The player's achievements. It applies values to them, completes them, and keeps their progress in the save.
// The toast on the same object announces the completions.
class AchievementController : public Component, public Registered<AchievementController> {
public:
    using OnComplete = std::function<void(const Reward&)>;

    std::vector<Achievement> achievements;

    void InitAchievements();
    void LoadAchievements();
    // The open ones first, each part by id.
    void SortAchivements();
    void UpdateAchievements(const Require& req, int newValue, const OnComplete& rewardAction);
    // Completes one step at most.
    void UpdateAchievementsDirect(int correctIndex, int newValue, const OnComplete& rewardAction);
    // The same without saving, for a caller that applies many values and then saves once.
    void ApplyValue(int place, int newValue, const OnComplete& rewardAction);
    void SaveAchievements(int place, int progress, int complete);

private:
    void OnCreate() override { Register(); }
    void OnStart() override;

    void RecordProgress(int place, int progress, int complete) const;
};

}  // namespace hx
