/*
 * Holds the editing side of LevelDesignManager: finding free ids, creating and copying levels, and
 * changing their fields and map cells. Most setters get the level from LevelToEdit and store
 * through Change, which raises isModified, the flag by which levels are later picked for saving.
 * Created and copied levels both end in AddOwnLevel, which gives them an identity and an owner and
 * offers the same shared object to the scene's table and the catalogue. All changes are made in
 * memory only.
 */
#include <stdexcept>

#include "data/level_design_manager.h"
#include "data/master_manager.h"
#include "framework/collections.h"
#include "framework/file_util.h"
#include "framework/json_helper.h"

namespace hx {
namespace {

// Both ends are included, which leaves 899 ids for levels made here.
constexpr int firstEditorId = 100;
constexpr int lastEditorId = 998;

// The flag is raised but not lowered here, so going from 3 to 5 and back to 3 leaves the level
// modified, while setting 3 to 3 does not touch it. The value must have exactly the field's type.
template <class T>
void Change(LevelData& level, T& field, T value) {
    if (field != value) level.isModified = true;
    field = std::move(value);
}

// A database that was just loaded is in the catalogue, but not in this scene's table yet.
bool IsInCatalogue(int id) { return FindBy(MasterManager::Instance()->leveldbArray, &LevelData::levelId, id); }

}  // namespace

// Takes the lowest id that is free in both the scene's table and the catalogue: with 100 and 101
// taken it is 102.
int LevelDesignManager::SearchNewLevelId() const {
    for (int id = firstEditorId; id <= lastEditorId; ++id) {
        if (!isLevelInit(id) && !IsInCatalogue(id)) return id;
    }
    throw std::runtime_error(Format("The level ids from {0} to {1} are all taken", firstEditorId, lastEditorId));
}

// Callers must go on with the returned id, which may differ from the one given: another user's
// level is copied under a new id unless ignoreOwner is set.
int LevelDesignManager::CreateLevelData(int id, bool ignoreOwner) {
    if (const LevelData* level = GetLevelData(id)) {
        if (!ignoreOwner && !level->isOwn(MasterManager::GetOrCreateUUID())) return DuplicateLevelData(id);
        Log::Info("CreateLevelData({0}): already created", id);
        return id;
    }
    LevelData level;
    level.levelId = id;
    level.levelName = LevelData::NameNewStage;
    level.description = "新規ステージ";
    level.levelGroup = LevelData::GroupDebug;
    // None marks a slot as free for CompactGoals, which passes over a slot that is merely unset.
    for (NormaVanish& slot : level.norma.vanishs) slot.normaTarget = NormaTarget::None;
    return AddOwnLevel(std::move(level));
}

int LevelDesignManager::DuplicateLevelData(int id) {
    const LevelData* source = LevelToEdit(id);
    if (!source) return id;
    LevelData copy = DeepCopy(*source);
    copy.levelId = SearchNewLevelId();
    copy.baseGuid = source->guid;
    // A level's name is also the name of its sheet, so the copy needs another one to be uploaded
    // apart from its source.
    copy.levelName = Qento::FileUtil::GetDuplicatedName(source->levelName);
    copy.description = Qento::FileUtil::GetDuplicatedName(source->description);
    return AddOwnLevel(std::move(copy));
}

int LevelDesignManager::AddOwnLevel(LevelData level) {
    level.guid = SerializableGuid::New();
    level.creator = MasterManager::GetOrCreateUUID();
    level.isModified = true;
    const auto added = levelDb.emplace_back(std::make_shared<LevelData>(std::move(level)));
    if (!IsInCatalogue(added->levelId)) MasterManager::Instance()->AppendLevelData(added);
    NumberingLevelNumber();
    return added->levelId;
}

void LevelDesignManager::DebugDumpLevelData(int id) const {
    Log::Info("level:{0}\n{1}", id, ToSafeDump(GetLevelData(id)));
}

// Id 0 stands for no level and makes the setters do nothing; any other unknown id is an error.
LevelData* LevelDesignManager::LevelToEdit(int id) const {
    if (id == 0) return nullptr;
    if (LevelData* level = GetLevelData(id)) return level;
    throw std::out_of_range(Format("There is no level {0}", id));
}

void LevelDesignManager::EditSetColorRate(int id, Block::Color color, int rate) {
    if (LevelData* level = LevelToEdit(id)) Change(*level, level->colorRate(color), rate);
}

void LevelDesignManager::EditSetLevelName(int id, std::string name) {
    if (LevelData* level = LevelToEdit(id)) Change(*level, level->levelName, std::move(name));
}

void LevelDesignManager::EditSetLevelGroup(int id, std::string levelGroup) {
    if (LevelData* level = LevelToEdit(id)) Change(*level, level->levelGroup, std::move(levelGroup));
}

void LevelDesignManager::EditSetLevelDescription(int id, std::string desc) {
    if (LevelData* level = LevelToEdit(id)) Change(*level, level->description, std::move(desc));
}

void LevelDesignManager::EditSetNormaTarget(int id, int idx, NormaTarget normaTarget) {
    LevelData* level = LevelToEdit(id);
    if (!level) return;
    NormaVanish& goal = level->norma.vanishs.at(idx);
    Change(*level, goal.target, std::string(EnumName(normaTarget)));
    // The name was compared and stored just above; the enum now follows it, and the former
    // target's picture is dropped.
    goal.SetTarget(goal.target, normaTarget);
    goal.picture.clear();
}

void LevelDesignManager::EditSetNormaTargetNum(int id, int idx, int num) {
    if (LevelData* level = LevelToEdit(id)) Change(*level, level->norma.vanishs.at(idx).num, num);
}

void LevelDesignManager::EditSetMoves(int id, int num) {
    if (LevelData* level = LevelToEdit(id)) Change(*level, level->norma.steps, num);
}

void LevelDesignManager::EditSetGaugeMaxScore(int id, int num) {
    if (LevelData* level = LevelToEdit(id)) Change(*level, level->norma.gaugeMaxScore, num);
}

void LevelDesignManager::EditSetGaugeStarScore(int id, int idx, int num) {
    LevelData* level = LevelToEdit(id);
    if (!level || idx < 0 || idx >= Norma::StarScoreNum) return;
    // The level's own list first takes over the scores in effect, so that changing one star leaves
    // the others as they were shown.
    level->norma.starScores = GetLevelGaugeStarScores(id);
    level->norma.starScores[idx] = num;
    level->isModified = true;
}

// The map is stored by rows, so y is the outer index. A position outside it throws; nullopt means
// that there is no map for the id.
std::optional<LevelMapObject> LevelDesignManager::GetLevelMapObjXY(int id, int x, int y, MapLayer layer) const {
    const LevelMapData* map = GetLevelMap(id);
    if (!map) return std::nullopt;
    return map->mapObjs.at(y).at(x)[layer];
}

// Returns the object that was there before. The flag is raised without comparing the two.
std::optional<LevelMapObject> LevelDesignManager::SetLevelMapObjXY(int id, int x, int y, MapLayer layer,
                                                                   LevelMapObject obj) {
    LevelData* level = GetLevelData(id);
    if (!level) return std::nullopt;
    level->isModified = true;
    return std::exchange(level->map.mapObjs.at(y).at(x)[layer], obj);
}

}  // namespace hx
