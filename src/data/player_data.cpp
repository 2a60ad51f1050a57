/*
 * Maps the records of the save to their stored keys, one Fields method per record, so that the
 * same list of names serves reading and writing. PlayerData holds the lists of the smaller records
 * and is read and written as a whole, while BetaOptionData is stored apart under a key of its own.
 * The manager compares dataVersion after the read.
 */
#include "data/player_data.h"

#include "engine/json/archive.h"

namespace hx {

void ClearInfo::Fields(Archive& a) {
    a("guid", guid);
    a("starLevel", starLevel);
    a("highscore", highscore);
    a("clear", clear);
    a("selectable", selectable);
}

void UnitInfo::Fields(Archive& a) {
    a("guid", guid);
    a("state", state);
    a("useCount", useCount);
    a("useSkillCount", useSkillCount);
    a("buyByCoin", buyByCoin);
}

void ItemInfo::Fields(Archive& a) {
    a("guid", guid);
    a("num", num);
    a("useCount", useCount);
    a("unlock", unlock);
    a("error", error);
}

void AchievementInfo::Fields(Archive& a) {
    a("guid", guid);
    a("current", current);
    a("completeCount", completeCount);
    a("error", error);
}

void RequireInfo::Fields(Archive& a) {
    a("type", type);
    a("current", current);
}

void PlayerData::Fields(Archive& a) {
    a("dataVersion", dataVersion);
    a("acceptVersion", acceptVersion);
    a("userLang", userLang);
    a("userName", userName);
    a("tutorialClear", tutorialClear);
    a("lastClearLevel", lastClearLevel);
    a("lastUnlockLevel", lastUnlockLevel);
    a("continuousNewLevelClearCount", continuousNewLevelClearCount);
    // The working records live in the manager, which copies them here just before a write.
    a("clearInfos", clearInfos);
    a("isMusic", isMusic);
    a("isSound", isSound);
    a("userId", userId);
    // The four times are texts here; the manager parses them after a read and writes its own
    // numbers over them before a save.
    a("staminaRecoveryTimeStr", staminaRecoveryTimeStr);
    a("staminaInfinityLimitTimeStr", staminaInfinityLimitTimeStr);
    a("movieRecoveryTimeStr", movieRecoveryTimeStr);
    a("lastLoginTimeStr", lastLoginTimeStr);
    a("numCoin", numCoin);
    a("countNotAppearMovie", countNotAppearMovie);
    a("unitInfos", unitInfos);
    a("itemInfos", itemInfos);
    a("mechInfos", mechInfos);
    a("achInfos", achInfos);
    a("requireInfoList", requireInfoList);
}

void BetaOptionData::Fields(Archive& a) {
    a("dataVersion", dataVersion);
    a("isAllMembers", isAllMembers);
    a("unlockAllLevels", unlockAllLevels);
    a("fMusicVolume", fMusicVolume);
    a("fSoundVolume", fSoundVolume);
    a("fVoiceVolume", fVoiceVolume);
}

}  // namespace hx
