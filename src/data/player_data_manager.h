#pragma once

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/locale_text.h"
#include "data/player_data.h"
#include "data/time_util.h"
#include "framework/singleton_behaviour.h"

namespace hx {

struct ChapterData;
struct ItemMaster;
struct UnitMaster;

// All that the player keeps between runs. It reads the save at every load of the scene and reconciles it with the
// catalogue. Records are handed out to be changed in place; nothing but Save and AddCoin writes to the store.
class PlayerDataManager : public SingletonBehaviour<PlayerDataManager> {
public:
    static constexpr const char* strPlayerData = "PlayerData";
    static constexpr const char* nowDataVersion = "release.1";
    static constexpr const char* nowAcceptVersion = "early.1";
    static constexpr const char* strBetaOptionData = "BetaOptionData";
    static constexpr const char* nowBetaOptionDataVersion = "release.1";

    PlayerData playerData;
    BetaOptionData betaOptionData;

    // Does nothing while there is no instance.
    static void Save();
    void SaveCore();
    void RestoreDefault_BetaOptionData() { betaOptionData = {nowBetaOptionDataVersion}; }

    bool IsAccept() const { return playerData.acceptVersion == nowAcceptVersion; }
    void SetAccept() { playerData.acceptVersion = nowAcceptVersion; }
    bool IsTutorialClear() const { return playerData.tutorialClear; }
    void SetTutorialClear() { playerData.tutorialClear = true; }
    bool isMusic() const { return playerData.isMusic; }
    void isMusic(bool on) { playerData.isMusic = on; }
    bool isSound() const { return playerData.isSound; }
    void isSound(bool on) { playerData.isSound = on; }
    const SerializableGuid& userId() const { return playerData.userId; }
    void userId(SerializableGuid id) { playerData.userId = std::move(id); }
    int countNotAppearMovie() const { return playerData.countNotAppearMovie; }
    void countNotAppearMovie(int count) { playerData.countNotAppearMovie = count; }
    float fMusicVolume() const { return betaOptionData.fMusicVolume; }
    void fMusicVolume(float volume) { betaOptionData.fMusicVolume = volume; }
    float fSoundVolume() const { return betaOptionData.fSoundVolume; }
    void fSoundVolume(float volume) { betaOptionData.fSoundVolume = volume; }
    float fVoiceVolume() const { return betaOptionData.fVoiceVolume; }
    void fVoiceVolume(float volume) { betaOptionData.fVoiceVolume = volume; }
    // Developer switches that stay off whatever the options hold.
    bool isAllMembers() const { return false; }
    bool isUnlockAllLevels() const { return false; }
    bool isCoinDrop() const { return false; }

    SystemLanguage GetUserLang() const { return playerData.userLang; }
    void SetUserLang(SystemLanguage lang) { playerData.userLang = lang; }
    FileTagKind GetUserLangTag() const { return M17N::Lang2FileTag(playerData.userLang); }
    const LocaleText* GetLocaleText(std::string_view tag) const;
    const LocaleTextText* GetLocaleTextText(const LocaleTextID& textId) const;
    template <class... Args>
    std::string GetLocaleTextString(std::string_view rawTextId, const Args&... args) const {
        return Localize(rawTextId, args...);
    }

    // Stamina and movie charges are kept as the times at which they are full again, so they recover while the game is
    // closed. The clock is read once a frame.
    int64_t GetNowSafety();
    int GetStaminaNow();
    bool IsStaminaFull() { return staminaRecoveryTime < GetNowSafety(); }
    TimeSpan GetStaminaRecoveryTimeSpan();
    float GetStaminaRecoverySeconds();
    bool IsStaminaInfinity() { return staminaInfinityLimitTime > GetNowSafety(); }
    TimeSpan GetRemainingTimeSpan_StaminaInfinity() { return staminaInfinityLimitTime - GetNowSafety(); }
    bool IsPlayable() { return IsStaminaInfinity() || GetStaminaNow() >= 1; }
    // False when nothing was spent.
    bool DecStamina(int dec);
    bool AddStamina(int add);
    void StartStaminaInfinityTimer(int infinitySeconds);
    int GetMovieNow();
    bool IsMovieFull() { return movieRecoveryTime < GetNowSafety(); }
    TimeSpan GetMovieRecoveryTimeSpan();
    float GetMovieRecoverySeconds();
    bool IsMoviePlayable() { return GetMovieNow() >= 1; }
    bool DecMovie(int dec);
    bool AddMovie(int add);

    int GetCoinNum() const { return playerData.numCoin; }
    void AddCoin(int coin);
    bool CheckCoin(int coin) const { return playerData.numCoin >= coin; }
    bool 取得コイン常時二倍() const { return areCoinsDoubled; }

    UnitInfo* GetUnitInfo(const SerializableGuid& guid);
    std::vector<UnitInfo*> GetUnitInfos();
    std::vector<int> GetEquipUnitIds() const;
    std::vector<SerializableGuid> GetEquipUnitGuids() const;
    // Of the owned units.
    std::vector<int> GetUnitIdsFromInventory() const;
    std::vector<const UnitMaster*> GetUnitMastersFromInventory(bool equipOnly) const;
    bool ChangeUnitState(const SerializableGuid& guid, Inventory::UnitState state);
    // Does not count the deck. False when nothing was allowed to change.
    bool EquipUnit(int unitId, bool equip, bool forceEquip);
    // Lets a locked unit be bought.
    void UnlockUnit(const SerializableGuid& guid);
    // Hands over an unlocked unit that has been paid for.
    void GetUnit(const SerializableGuid& guid, bool buyByCoin);
    // Hands over a locked or unlocked unit as a reward.
    void GrantUnit(const SerializableGuid& guid);
    void SetDefaultUnitEquip();
    void UpdateUnitEffectWhenOwned(const UnitMaster& unit);

    ItemInfo* GetItemInfo(const SerializableGuid& guid);
    std::vector<ItemInfo*> GetItemInfos();
    // What is taken away counts as used.
    bool AddItem(const SerializableGuid& guid, int num);
    bool UnlockItem(const SerializableGuid& guid);
    void SetDefaultItemDeal();

    MechInfo* GetMechInfo(std::string_view groupStr);
    std::vector<MechInfo*> GetMechInfos();
    AchievementInfo* GetAchievementInfo(const SerializableGuid& guid);
    // Null for a kind without a counter.
    RequireInfo* GetRequireInfo(Require::Type type);

    // Never null: a level without a record gets an empty one.
    ClearInfo* GetClearInfo(const SerializableGuid& guid);
    ClearInfo* GetClearInfoByLevelId(int levelId);
    // With `keepCNLCC` the streak of new levels stays as it is.
    void SetClearInfo(const SerializableGuid& guid, bool clear, int star, int score, bool keepCNLCC);
    void UpdateContinuousNewLevelClearCount(bool inc, bool keepCNLCC);
    void UnlockLevel(const SerializableGuid& guid);
    const SerializableGuid& GetLastClearLevel() const { return playerData.lastClearLevel; }
    const SerializableGuid& GetLastUnlockLevel() const { return playerData.lastUnlockLevel; }
    int GetContinuousNewLevelClearCount() const { return playerData.continuousNewLevelClearCount; }

    // Recounts the chapter summaries and the totals, which leave out the tutorial.
    void UpdateChapterClearInfo();
    ChapterClearInfo* GetChapterClearInfo(const ChapterData* cd);
    ChapterClearInfo* GetChapterClearInfo(const SerializableGuid& guid);
    int GetStarTotalCount() const { return starTotalCount; }
    int GetStarTotalMax() const { return starTotalMax; }
    int GetStar3TotalCount() const { return star3TotalCount; }
    int GetClearLevelTotalCount() const { return clearLevelTotalCount; }

private:
    void OnCreate() override;

    void SetDefaultPlayerData();
    void FromPlayerData();
    void ToPlayerData();
    void ReadClearInfos();
    void ReadClockTimes();
    void ReconcileUnits();
    void ReconcileItems();
    void ReconcileMechs();
    void ReconcileAchievements();
    void ValidateRequireInfoList();
    void Own(UnitInfo& info);
    void CountChapter(ChapterClearInfo& summary, const std::vector<SerializableGuid>& levels);

    // In the order of their first use, and found through the dictionary.
    std::deque<ClearInfo> clearInfoList;
    std::unordered_map<SerializableGuid, ClearInfo*> clearInfoDic;
    std::unordered_map<SerializableGuid, ChapterClearInfo> chapterClearInfoDic;
    int starTotalCount = 0;
    int starTotalMax = 0;
    int star3TotalCount = 0;
    int clearLevelTotalCount = 0;

    int64_t staminaRecoveryTime = 0;
    int64_t staminaInfinityLimitTime = 0;
    int64_t movieRecoveryTime = 0;
    int64_t lastLoginTime = 0;
    int64_t nowTimeCache = 0;
    std::optional<int> lastCacheNowTimeFrame;
    bool areCoinsDoubled = false;
};

}  // namespace hx
