/*
 * Loads the player's save, brings it into line with the catalogue, and writes it back. OnCreate
 * reads the stored record or starts an empty one, and both go through FromPlayerData, which
 * unpacks clear records and clock times and then fills the gaps in the other lists and flags their
 * orphans. Clear records and times live outside playerData while the game runs, so ToPlayerData
 * must put them back before each write. A stored text that cannot be used is copied aside first,
 * because the next save overwrites its key.
 */
#include "data/player_data_manager.h"

#include "data/data_asset_loader.h"
#include "data/master_manager.h"
#include "engine/core/text_scan.h"
#include "engine/core/time.h"
#include "engine/device/settings_store.h"
#include "engine/json/json.h"
#include "framework/collections.h"

namespace hx {
namespace {

// Copies a text that the next save would destroy to "KEY.unread.N", once.
void KeepAside(const std::string& key, const std::string& text, std::string_view reason) {
    SettingsStore& store = SettingsStore::Current();
    for (int number = 1;; ++number) {
        const std::string spareKey = Format("{0}.unread.{1}", key, number);
        const auto kept = store.Get(spareKey);
        // Loading the same unusable text again finds its copy and adds no other. If unread.1 holds
        // a different text, the loop goes on to unread.2.
        if (kept == text) return;
        if (kept) continue;
        store.Set(spareKey, text);
        Log::Warning("{0} cannot be used and is kept as {1}: {2}", key, spareKey, reason);
        return;
    }
}

// A missing entry and an empty one both count as nothing stored and leave no copy. The version is
// compared only after the whole text has been parsed.
template <class Record>
std::optional<Record> ReadStored(const std::string& key, std::string_view version) {
    const std::string text = SettingsStore::Current().Get(key).value_or("");
    if (text.empty()) return std::nullopt;
    try {
        auto record = Json::Read<Record>(text);
        if (record.dataVersion == version) return record;
        KeepAside(key, text, "it is of another version");
    } catch (const JsonError& failure) {
        KeepAside(key, text, failure.what());
    }
    return std::nullopt;
}

// A negative count or one above Clock::maxTicks is refused like a text that is no number, so
// callers use their fallback.
std::optional<int64_t> ParseTicks(std::string_view text) {
    const auto ticks = ParseNumber<int64_t>(text);
    return ticks && *ticks >= 0 && *ticks <= Clock::maxTicks ? ticks : std::nullopt;
}

// Appends the defaults for which `findLive` finds nothing, and reports each. A list without records takes them all.
template <class Info, class Find, class Report>
void AddMissing(std::vector<Info>& infos, const std::vector<Info>& defaults, Find findLive, Report report) {
    // Read before the loop, which fills the list: on a first run no default is reported as new.
    const bool wasEmpty = infos.empty();
    for (const Info& info : defaults) {
        // The finders pass over records flagged as errors, so a default whose only record is
        // flagged is added afresh beside it.
        if (findLive(info)) continue;
        infos.push_back(info);
        if (!wasEmpty) report(info);
    }
}

template <class Info, class Key, class HasMaster>
void FlagOrphans(std::vector<Info>& infos, Key Info::* key, HasMaster hasMaster, std::string_view warning) {
    for (Info& info : infos) {
        // The flag is only set here; a record flagged in an earlier run stays flagged even if its
        // master is found.
        if (std::invoke(hasMaster, *MasterManager::Instance(), info.*key)) continue;
        info.error = true;
        Log::Warning(warning, info.*key);
    }
}

}  // namespace

void PlayerDataManager::OnCreate() {
    if (!ClaimInstance()) return;
    if (auto stored = ReadStored<PlayerData>(strPlayerData, nowDataVersion)) {
        playerData = std::move(*stored);
        FromPlayerData();
    } else {
        SetDefaultPlayerData();
    }
    // The defaults must be in place first, since the next line falls back on the current options.
    RestoreDefault_BetaOptionData();
    betaOptionData = ReadStored<BetaOptionData>(strBetaOptionData, nowBetaOptionDataVersion).value_or(betaOptionData);
}

void PlayerDataManager::Save() {
    if (const auto instance = Instance()) instance->SaveCore();
}

void PlayerDataManager::SaveCore() {
    ToPlayerData();
    SettingsStore& store = SettingsStore::Current();
    store.Set(strPlayerData, Json::Write(playerData));
    store.Set(strBetaOptionData, Json::Write(betaOptionData));
    store.Flush();
}

void PlayerDataManager::ToPlayerData() {
    playerData.clearInfos.assign(clearInfoList.begin(), clearInfoList.end());
    playerData.staminaRecoveryTimeStr = std::to_string(staminaRecoveryTime);
    playerData.staminaInfinityLimitTimeStr = std::to_string(staminaInfinityLimitTime);
    playerData.movieRecoveryTimeStr = std::to_string(movieRecoveryTime);
    playerData.lastLoginTimeStr = std::to_string(lastLoginTime);
}

// Reconciling an empty record gives it the catalogue's defaults, the first deck and the first items.
void PlayerDataManager::SetDefaultPlayerData() {
    playerData = {};
    // Without the version the next load would refuse this record and put it aside.
    playerData.dataVersion = nowDataVersion;
    FromPlayerData();
}

void PlayerDataManager::FromPlayerData() {
    ReadClearInfos();
    ReadClockTimes();
    ReconcileUnits();
    ReconcileItems();
    ReconcileMechs();
    ReconcileAchievements();
    ValidateRequireInfoList();
}

void PlayerDataManager::ReadClearInfos() {
    std::erase_if(playerData.clearInfos, [](const ClearInfo& info) { return !info.guid; });
    for (size_t i = 0; i < playerData.clearInfos.size(); ++i) {
        const ClearInfo& info = playerData.clearInfos[i];
        // The first record of a guid wins: GetClearInfo enters it in the dictionary, so a second
        // one is logged and left out of the list that the next save writes.
        if (clearInfoDic.contains(info.guid)) {
            Log::Info("{0}:{1}", i, info.guid);
            Log::Warning("key dup!: {0}", info.guid);
        } else {
            *GetClearInfo(info.guid) = info;
        }
    }
}

void PlayerDataManager::ReadClockTimes() {
    const int64_t now = GetNowSafety();
    const auto recovery = ParseTicks(playerData.staminaRecoveryTimeStr);
    const auto infinity = ParseTicks(playerData.staminaInfinityLimitTimeStr);
    // Both stamina times must be readable or both become now, which means that the unlimited
    // period is over. The movie and login times fall back one by one.
    staminaRecoveryTime = recovery && infinity ? *recovery : now;
    staminaInfinityLimitTime = recovery && infinity ? *infinity : now;
    movieRecoveryTime = ParseTicks(playerData.movieRecoveryTimeStr).value_or(now);
    lastLoginTime = ParseTicks(playerData.lastLoginTimeStr).value_or(now);
}

void PlayerDataManager::ReconcileUnits() {
    using enum Inventory::UnitState;
    const auto master = MasterManager::Instance();
    AddMissing(
        playerData.unitInfos, master->GetDefaultUnitInfos(),
        [&](const UnitInfo& info) { return GetUnitInfo(info.guid); },
        [](const UnitInfo& info) { Log::Info("new unit:{0}:{1}", ToUnitId(info.guid), info.guid); });

    for (UnitInfo& info : playerData.unitInfos) {
        if (!master->CheckUnitMaster(info.guid)) {
            info.state = Error;
            Log::Warning("unit {0} is error", info.guid);
            continue;
        }
        const UnitMaster* unit = master->GetUnitMaster(info.guid);
        // Acts only where the record and the catalogue disagree. A B_Have unit that is now coming
        // soon becomes E_ComingSoon, and an E_ComingSoon unit that is released becomes D_Locked.
        if (!info.IsError() && (info.state == E_ComingSoon) != unit->comingSoon) {
            info.state = unit->comingSoon ? E_ComingSoon : D_Locked;
            Log::Warning(unit->comingSoon ? "unit {0} is become comingSoon" : "unit {0} is release", unit->unitName);
        }
        // The doubled-coin flag is not part of the save, so it is worked out again from the owned
        // units.
        UpdateUnitEffectWhenOwned(*unit);
    }
    // Counted after the loop, which may have taken equipped units out of the deck.
    if (std::ssize(GetEquipUnitGuids()) != master->generalSettings.UnitFixNum) SetDefaultUnitEquip();
}

void PlayerDataManager::ReconcileItems() {
    const auto master = MasterManager::Instance();
    // Must be read before AddMissing fills the list. The deal itself comes after it, because
    // AddItem changes nothing without a record.
    const bool isFirstDeal = playerData.itemInfos.empty();
    AddMissing(
        playerData.itemInfos, master->GetDefaultItemInfos(),
        [&](const ItemInfo& info) { return GetItemInfo(info.guid); },
        [](const ItemInfo& info) { Log::Info("new item:{0}:{1}", ToItemId(info.guid), info.guid); });
    if (isFirstDeal) SetDefaultItemDeal();

    FlagOrphans(playerData.itemInfos, &ItemInfo::guid, &MasterManager::CheckItemMaster, "item {0} is error");
}

void PlayerDataManager::ReconcileMechs() {
    const auto master = MasterManager::Instance();
    std::erase_if(playerData.mechInfos, [](const MechInfo& info) { return info.groupStr.empty(); });
    AddMissing(
        playerData.mechInfos, master->GetDefaultMechInfos(),
        [&](const MechInfo& info) { return GetMechInfo(info.groupStr); },
        [](const MechInfo& info) { Log::Info("new mech:{0}", info.groupStr); });

    FlagOrphans(playerData.mechInfos, &MechInfo::groupStr, &MasterManager::CheckMechMaster, "mech {0} is error");
}

void PlayerDataManager::ReconcileAchievements() {
    const auto master = MasterManager::Instance();
    AddMissing(
        playerData.achInfos, master->GetDefaultAchievementInfos(),
        [&](const AchievementInfo& info) { return GetAchievementInfo(info.guid); },
        [](const AchievementInfo& info) {
            Log::Info("new achievement:{0}:{1}", ToAchievementId(info.guid), info.guid);
        });

    FlagOrphans(playerData.achInfos, &AchievementInfo::guid, &MasterManager::CheckAchievementMaster,
                "achievement {0} is error");
}

void PlayerDataManager::ValidateRequireInfoList() {
    auto& counters = playerData.requireInfoList;
    for (int index = 0; index < Require::TypeNum; ++index) {
        const RequireInfo fresh{Require::Type(index)};
        // A counter's position is its type's number, so the list grows one slot at a time and an
        // empty slot gets a zero counter. Three stored entries with a TypeNum of 5 keep slots 0 to
        // 2 and gain 3 and 4.
        if (index == std::ssize(counters)) counters.emplace_back(fresh);
        if (counters[index]) continue;
        counters[index] = fresh;
        Log::Info("ValidateRequireInfoList:{0}:new{1}", index, fresh.type);
    }
}

RequireInfo* PlayerDataManager::GetRequireInfo(Require::Type type) {
    ValidateRequireInfoList();
    // The call above leaves no slot below TypeNum empty, so the dereference holds. The cast makes
    // a negative type huge, and one comparison refuses both ends.
    return size_t(type) < Require::TypeNum ? &*playerData.requireInfoList[size_t(type)] : nullptr;
}

AchievementInfo* PlayerDataManager::GetAchievementInfo(const SerializableGuid& guid) {
    return FindIf(playerData.achInfos, [&](const AchievementInfo& info) { return !info.error && info.guid == guid; });
}

const LocaleText* PlayerDataManager::GetLocaleText(std::string_view tag) const {
    return DataAssetLoader::GetLocaleText(GetUserLangTag(), tag);
}

const LocaleTextText* PlayerDataManager::GetLocaleTextText(const LocaleTextID& textId) const {
    const LocaleText* table = GetLocaleText(textId.tag());
    return table ? table->GetText(textId) : nullptr;
}

}  // namespace hx
