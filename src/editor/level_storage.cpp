/*
 * Turns the level catalogue into JSON and back, for the sheets as well as for the device's own
 * settings store. Incoming text is first read into new objects and checked, and only then put into
 * the catalogue, so a JsonError on the way leaves the levels untouched and comes out as false. A
 * whole database replaces the catalogue, while a single level is merged by its guid.
 */
#include <span>

#include "data/level_design_manager.h"
#include "data/master_manager.h"
#include "editor/sheet_client.h"
#include "engine/device/device_info.h"
#include "engine/device/settings_store.h"
#include "engine/json/json.h"
#include "framework/collections.h"

namespace hx {
namespace {

using Levels = std::vector<std::shared_ptr<LevelData>>;

constexpr const char* localSaveKey = "localSave";

// A slot that a goal has left is not free for the next one, so each goal moves once at most.
void CompactGoals(std::span<NormaVanish> slots) {
    const auto isSet = [](const NormaVanish& slot) {
        return slot.normaTarget && slot.normaTarget != NormaTarget::None;
    };
    for (auto slot = slots.begin(); slot != slots.end(); ++slot) {
        // Only None marks a free slot. None, A, B becomes A, unset, B: the slot that A left is not
        // None, so B stays where it is.
        if (slot->normaTarget != NormaTarget::None) continue;
        const auto goal = std::find_if(slot + 1, slots.end(), isSet);
        if (goal == slots.end()) return;
        *slot = goal->DeepCopy();
        *goal = {};
    }
}

void CheckLevel(const LevelData* level) {
    // An id of 0 is refused because the editor uses it for no level.
    if (!level || level->levelId <= 0) throw JsonError("expected a level with an id above 0");
    if (level->map.mapLines.empty()) throw JsonError(Format("level {0} has no map", level->levelId));
    if (std::ranges::min(level->colorRateArray()) < 0) {
        throw JsonError(Format("level {0} has a negative colour weight", level->levelId));
    }
}

void CheckLevels(const Levels& levels) {
    if (levels.empty()) throw JsonError("expected at least one level");
    for (const auto& level : levels) {
        CheckLevel(level.get());
        // The search gives the first match, so a level that gets another address than its own
        // repeats an earlier one: with ids 100, 101, 100 the third finds the first.
        if (FindBy(levels, &LevelData::levelId, level->levelId) != &level ||
            FindBy(levels, &LevelData::guid, level->guid) != &level) {
            throw JsonError(Format("the id or the guid of level {0} is repeated", level->levelId));
        }
    }
}

// The complaint may quote the text, and that may come from the web app.
bool Refuse(const JsonError& error) {
    Log::Warning("The levels are kept as they are: {0}", SheetClient::WithoutPassword(error.what()));
    return false;
}

}  // namespace

// ToJsonForSave fills this by position, so the order of the members matters.
struct MasterManager::MasterDataForSave {
    std::string lastUpdateVer;
    SerializableGuid creator;
    Levels LevelDB;

    void Fields(Archive& a) {
        a("lastUpdateVer", lastUpdateVer);
        a("creator", creator);
        a("LevelDB", LevelDB);
    }
};

std::string MasterManager::ToJsonForSave(bool isModOnly) {
    // This copies pointers, not levels. Clearing the flags and compacting the goals below
    // therefore also changes the catalogue's levels, while erasing only shortens this list.
    MasterDataForSave save{DeviceInfo::Current().appVersion, GetOrCreateUUID(), leveldbArray};
    if (isModOnly) {
        std::erase_if(save.LevelDB,
                      [&](const auto& level) { return !level->isModified && !level->isOwn(save.creator); });
        for (const auto& level : save.LevelDB) level->isModified = false;
    }
    for (const auto& level : save.LevelDB) CompactGoals(level->norma.vanishs);
    return Json::Write(save);
}

bool MasterManager::ReloadFromLoadJson(std::string_view loadJson) try {
    auto save = Json::Read<MasterDataForSave>(loadJson);
    CheckLevels(save.LevelDB);
    Log::Info("saveMas: {0}", save.LevelDB.front()->levelId);
    leveldbArray = std::move(save.LevelDB);
    return true;
} catch (const JsonError& error) {
    return Refuse(error);
}

// Ids are given out on each device by itself, so the one that the level comes with may mean another level here.
bool MasterManager::MergeLevelFromJson(std::string_view levelJson) try {
    const auto level = std::make_shared<LevelData>(Json::Read<LevelData>(levelJson));
    CheckLevel(level.get());
    if (auto* known = FindBy(leveldbArray, &LevelData::guid, level->guid)) {
        // The same guid means the same level, so it keeps the id it has on this device and
        // everything else is replaced.
        level->levelId = (*known)->levelId;
        *known = level;
        return true;
    }
    if (FindBy(leveldbArray, &LevelData::levelId, level->levelId)) {
        // The id belongs to a level with another guid, so the newcomer gets a free one.
        level->levelId = LevelDesignManager::Instance()->SearchNewLevelId();
    }
    AppendLevelData(level);
    return true;
} catch (const JsonError& error) {
    return Refuse(error);
}

bool MasterManager::SaveMasterDataToLocal() {
    SettingsStore::Current().Set(localSaveKey, ToJsonForSave(false));
    return SettingsStore::Current().Flush();
}

bool MasterManager::LoadMasterDataFromLocal() {
    // A missing save and an empty one both give false without a warning.
    const std::string text = SettingsStore::Current().Get(localSaveKey).value_or("");
    return !text.empty() && ReloadFromLoadJson(text);
}

}  // namespace hx
