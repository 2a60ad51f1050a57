/*
 * Builds the list of enabled achievements, lays the saved progress over it, and applies new values
 * to it. An update runs from UpdateAchievements through UpdateAchievementsDirect to ApplyValue,
 * which records the progress before it announces and pays. Callers address achievements by their
 * place in the list, and updates do not sort, so a place stays good until the list is rebuilt or
 * sorted again.
 */
#include "data/achievement_controller.h"

#include <algorithm>

#include "data/data_asset_loader.h"
#include "data/player_data_manager.h"
#include "data/saturated_sum.h"
#include "flow/screens/achievement_display.h"

namespace hx {

// Loading only fills achievements that are already in the list, so the list has to be built first.
void AchievementController::OnStart() {
    InitAchievements();
    LoadAchievements();
}

void AchievementController::InitAchievements() {
    achievements.clear();
    for (const AchievementMaster& master : DataAssetLoader::GetAchievementMasters()) {
        if (!master.disabled) achievements.emplace_back(master);
    }
}

void AchievementController::LoadAchievements() {
    for (Achievement& achievement : achievements) {
        const AchievementInfo* info = PlayerDataManager::Instance()->GetAchievementInfo(achievement.guid());
        // An achievement without an entry in the save starts from zero.
        if (!info) continue;
        achievement.currentValue = info->current;
        achievement.completeCount = info->completeCount;
        achievement.completedBefore = achievement.isCompleted();
    }
    SortAchivements();
}

void AchievementController::SortAchivements() {
    // False sorts before true, so an open achievement with id 7 comes before a completed one with
    // id 2.
    std::ranges::stable_sort(achievements, {}, [](const Achievement& achievement) {
        return std::pair(achievement.isCompleted(), achievement.master->achievementId);
    });
}

void AchievementController::UpdateAchievements(const Require& req, int newValue, const OnComplete& rewardAction) {
    for (int i = 0; i < std::ssize(achievements); ++i) {
        if (achievements[i].require().IsMatch(req)) UpdateAchievementsDirect(i, newValue, rewardAction);
    }
}

void AchievementController::UpdateAchievementsDirect(int correctIndex, int newValue, const OnComplete& rewardAction) {
    const Achievement& achievement = achievements.at(correctIndex);
    if (achievement.isCompleted()) return;
    ApplyValue(correctIndex, newValue, rewardAction);
    // The reference sees what ApplyValue has just changed, so these are the new numbers. It holds
    // only while rewardAction neither rebuilds nor sorts the list.
    SaveAchievements(correctIndex, achievement.currentValue, achievement.completeCount);
}

void AchievementController::ApplyValue(int place, int newValue, const OnComplete& rewardAction) {
    Achievement& achievement = achievements.at(place);
    if (achievement.completedBefore) return;
    // This has to be decided before completeCount grows, because requiredValue depends on it. With
    // a required value of 10, a step of 10 and a new value of 35, one call raises the count from 0
    // to 1 and the next target to 20; the remaining steps need further calls.
    const bool completes = newValue >= achievement.requiredValue();
    achievement.currentValue = newValue;
    achievement.completeCount = SaturatedSum(achievement.completeCount, completes);
    achievement.completedBefore = achievement.isCompleted();
    // Paying coins saves. The completion has to be in that save, or a crash would let it be paid twice.
    RecordProgress(place, newValue, achievement.completeCount);
    if (!completes) return;

    if (const auto display = object().Get<AchievementDisplay>()) display->DisplayAchievement(achievement);
    rewardAction(achievement.reward());
}

void AchievementController::SaveAchievements(int place, int progress, int complete) {
    RecordProgress(place, progress, complete);
    PlayerDataManager::Save();
}

void AchievementController::RecordProgress(int place, int progress, int complete) const {
    AchievementInfo* info = PlayerDataManager::Instance()->GetAchievementInfo(achievements.at(place).guid());
    // Without an entry in the save the progress lives only in the list.
    if (!info) return;
    info->current = progress;
    info->completeCount = complete;
}

}  // namespace hx
