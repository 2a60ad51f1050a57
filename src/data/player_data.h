#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/achievement.h"
#include "data/m17n.h"
#include "data/mech_data.h"
#include "framework/serializable_guid.h"

// The records of the save. One whose master is gone stays, marked as an error, and no lookup finds it.
namespace hx {

namespace Inventory {
enum class UnitState { Error, A_Equip, B_Have, C_Unlocked, D_Locked, E_ComingSoon };
}

// The best results of a level.
struct ClearInfo {
    SerializableGuid guid;
    int starLevel = 0;
    int highscore = 0;
    // How often it was cleared.
    int clear = 0;
    bool selectable = false;

    void Fields(Archive& a);
};

struct UnitInfo {
    SerializableGuid guid;
    Inventory::UnitState state = Inventory::UnitState::D_Locked;
    int useCount = 0;
    int useSkillCount = 0;
    bool buyByCoin = false;

    bool IsError() const { return state == Inventory::UnitState::Error; }
    bool IsEquipped() const { return state == Inventory::UnitState::A_Equip; }
    bool IsOwned() const { return IsEquipped() || state == Inventory::UnitState::B_Have; }

    void Fields(Archive& a);
};

struct ItemInfo {
    SerializableGuid guid;
    int num = 0;
    int useCount = 0;
    bool unlock = false;
    bool error = false;

    void Fields(Archive& a);
};

struct AchievementInfo {
    SerializableGuid guid;
    int current = 0;
    int completeCount = 0;
    bool error = false;

    void Fields(Archive& a);
};

// The counter of one kind of achievement condition.
struct RequireInfo {
    Require::Type type{};
    int current = 0;

    void Fields(Archive& a);
};

struct PlayerData {
    std::string dataVersion;
    std::string acceptVersion;
    SystemLanguage userLang = M17N::DeviceLanguage();
    std::string userName;
    bool tutorialClear = false;
    SerializableGuid lastClearLevel;
    SerializableGuid lastUnlockLevel;
    int continuousNewLevelClearCount = 0;
    std::vector<ClearInfo> clearInfos;
    bool isMusic = true;
    bool isSound = true;
    SerializableGuid userId;
    // Clock times, as ticks in decimal.
    std::string staminaRecoveryTimeStr;
    std::string staminaInfinityLimitTimeStr;
    std::string movieRecoveryTimeStr;
    std::string lastLoginTimeStr;
    int numCoin = 0;
    int countNotAppearMovie = 0;
    std::vector<UnitInfo> unitInfos;
    std::vector<ItemInfo> itemInfos;
    std::vector<MechInfo> mechInfos;
    std::vector<AchievementInfo> achInfos;
    // Indexed by Require::Type.
    std::vector<std::optional<RequireInfo>> requireInfoList;

    void Fields(Archive& a);
};

struct BetaOptionData {
    std::string dataVersion;
    bool isAllMembers = false;
    bool unlockAllLevels = false;
    float fMusicVolume = 0.8f;
    float fSoundVolume = 1;
    float fVoiceVolume = 1;

    void SetDefault() { *this = {dataVersion}; }

    void Fields(Archive& a);
};

// The sum of a chapter's clear records. It is never stored.
struct ChapterClearInfo {
    SerializableGuid guid;
    int starCount = 0;
    int starCountMax = 0;
    int star3Count = 0;
    int star3CountMax = 0;
    bool star3Completed = false;
    bool unlock = false;
};

}  // namespace hx
