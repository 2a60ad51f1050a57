/*
 * Answers lookups over the tables that DataAssetLoader holds, and keeps a working list of levels.
 * OnCreate has to run first, as it copies the settings and builds the shape and mech tables and
 * the levels. The lookups read the loader's tables on each call and hand out pointers into them,
 * which callers do not own. The default infos turn the same tables into the records of a new save,
 * and the free functions at the end forward to the instance.
 */
#include "data/master_manager.h"

#include <stdexcept>

#include "board/mech_db.h"
#include "board/shape.h"
#include "data/achievement_manager.h"
#include "data/data_asset_loader.h"
#include "data/player_data_manager.h"
#include "framework/collections.h"
#include "framework/json_helper.h"

namespace hx {
namespace {

const std::vector<UnitMaster>& Units() { return DataAssetLoader::GetUnitMasters(); }
const std::vector<ItemMaster>& Items() { return DataAssetLoader::GetItemMasters(); }

// Returns a reference, which cannot stand for a miss, so an unknown type throws.
const ShapeMaster& ShapeOfType(ShapeType type) {
    if (const auto* shape = FindBy(DataAssetLoader::GetShapeMasters(), &ShapeMaster::type, type)) return *shape;
    throw std::out_of_range(Format("There is no shape {0}", type));
}

}  // namespace

// The constructor and destructor are defined here because the header only declares Shape and
// MechDB, and unique_ptr needs the complete types to delete them.
MasterManager::MasterManager() = default;
MasterManager::~MasterManager() = default;

void MasterManager::OnCreate() {
    // When the claim fails nothing is loaded, and this object keeps a null shape and mechDb.
    if (!ClaimPersistentInstance()) return;
    const DataAssetLoader& loader = DataAssetLoader::Instance();
    generalSettings = loader.generalSettings;
    scoreData = loader.scoreData;
    shape = std::make_unique<Shape>(loader.shapeMasters);
    // The mech table registers its letters, so the maps are read once more after it.
    mechDb = std::make_unique<MechDB>(loader.mechMasters);
    for (const LevelMaster& level : loader.levelMasters) {
        // Each level becomes a LevelData of its own, separate from the loader's master, and is
        // shared from then on.
        AppendLevelData(std::make_shared<LevelData>(DeepConvert<LevelData>(level)));
    }

    // Logs the first row of each table as a sample. The checks are needed because front() on an
    // empty vector is undefined.
    if (!leveldbArray.empty()) Log::Info(Json::Write(leveldbArray.front()));
    if (!mechdbArray().empty()) Log::Info(Json::Write(mechdbArray().front()));
    if (!shapedbArray().empty()) Log::Info(Json::Write(shapedbArray().front()));
}

void MasterManager::OnFrame() {
    // A lambda, so that the player data is asked for only in a frame that has a trigger set.
    const auto player = [] { return PlayerDataManager::Instance(); };
    // exchange clears the trigger before the call is made, so a call that throws is not repeated
    // in the next frame.
    if (std::exchange(debugDecStamina, false)) Log::Info("DecStamina:{0}", player()->DecStamina(1));
    // Here the amount is itself the trigger; zero or a negative number does nothing.
    if (debugAddInfinityStamina > 0) player()->StartStaminaInfinityTimer(std::exchange(debugAddInfinityStamina, 0));
    if (std::exchange(debugUnlockUnit, false)) player()->UnlockUnit(debugUnlockUnitGuid);
    if (std::exchange(debugAddCoin, false)) player()->AddCoin(debugAddCoinValue);
    if (std::exchange(debugIncAchivement, false)) {
        const Require require(debugIncAchivementType, debugIncAchivementGuid);
        AchievementManager::Instance()->UpdateInstantRequire(require, debugIncAchivementCount, false);
    }
    if (std::exchange(debugRecoverMovie, false)) player()->AddMovie(1);
}

const std::vector<MechMaster>& MasterManager::mechdbArray() const { return DataAssetLoader::GetMechMasters(); }
const std::vector<ShapeMaster>& MasterManager::shapedbArray() const { return DataAssetLoader::GetShapeMasters(); }

std::vector<int> MasterManager::GetUnitIds(UnitRarity rarity) const {
    std::vector<int> ids;
    for (const UnitMaster& unit : Units()) {
        // Rarities are tested as bits, so one call can ask for several: a mask of 3 takes units of
        // rarity 1 or 2 but not 4, and a mask of 0 takes none.
        if (int(unit.rarity) & int(rarity)) ids.push_back(unit.unitId);
    }
    return ids;
}

const UnitMaster* MasterManager::GetUnitMaster(int unitId) const {
    return FindBy(Units(), &UnitMaster::unitId, unitId);
}

const UnitMaster* MasterManager::GetUnitMaster(const SerializableGuid& guid) const {
    return FindBy(Units(), &UnitMaster::guid, guid);
}

const UnitMaster* MasterManager::GetUnitMaster(std::string_view className) const {
    return FindBy(Units(), &UnitMaster::className, className);
}

std::vector<const UnitMaster*> MasterManager::GetUnitMasters(const std::vector<int>& unitIds) const {
    // Walks the masters, not the ids: an id given twice yields its unit once, and an unknown id is
    // dropped without notice.
    return PointersWhere(Units(), [&](const UnitMaster& unit) { return Contains(unitIds, unit.unitId); });
}

std::vector<const UnitMaster*> MasterManager::GetUnitMasters(const std::vector<SerializableGuid>& guids) const {
    return PointersWhere(Units(), [&](const UnitMaster& unit) { return Contains(guids, unit.guid); });
}

std::vector<const UnitMaster*> MasterManager::GetUnitMasters(bool excludeComingSoon) const {
    // With excludeComingSoon false the test holds for each unit, and the whole table comes back.
    return PointersWhere(Units(), [&](const UnitMaster& unit) { return !(excludeComingSoon && unit.comingSoon); });
}

int MasterManager::GetUnitId(const SerializableGuid& guid) const {
    const UnitMaster* unit = GetUnitMaster(guid);
    // CheckUnitMaster tests for an id above 0, so a unit needs a positive id to be found by it.
    // Items, mechs and achievements follow the same rule.
    return unit ? unit->unitId : -1;
}

SerializableGuid MasterManager::GetUnitGuid(int unitId) const {
    const UnitMaster* unit = GetUnitMaster(unitId);
    return unit ? unit->guid : SerializableGuid();
}

const ItemMaster* MasterManager::GetItemMaster(std::string_view className) const {
    // Unlike the overload that takes a guid, this one never returns null.
    if (const ItemMaster* item = FindBy(Items(), &ItemMaster::className, className)) return item;
    throw std::out_of_range(Format("There is no item {0}", className));
}

const ItemMaster* MasterManager::GetItemMaster(const SerializableGuid& guid) const {
    return FindBy(Items(), &ItemMaster::guid, guid);
}

int MasterManager::GetItemId(const SerializableGuid& guid) const {
    const ItemMaster* item = GetItemMaster(guid);
    return item ? item->itemId : -1;
}

std::vector<const ItemMaster*> MasterManager::GetItemMasters(const std::vector<SerializableGuid>& guids) const {
    return PointersWhere(Items(), [&](const ItemMaster& item) { return Contains(guids, item.guid); });
}

const MechMaster* MasterManager::GetMechMaster(const SerializableGuid& guid) const {
    return FindBy(mechdbArray(), &MechMaster::guid, guid);
}

int MasterManager::GetMechId(std::string_view groupStr) const {
    // Several mechs can share a group, so the id stands for the group and need not be that of a
    // particular mech.
    const auto* mech = FindIf(mechdbArray(), [&](const MechMaster& m) { return m.group.groupStr == groupStr; });
    return mech ? mech->mechId : -1;
}

int MasterManager::GetAchievementId(const SerializableGuid& guid) const {
    for (const AchievementMaster& achievement : DataAssetLoader::GetAchievementMasters()) {
        // A disabled row is passed over and the search goes on, so an enabled row with the same
        // guid further down is still found.
        if (!achievement.disabled && achievement.guid == guid) return achievement.achievementId;
    }
    return -1;
}

std::string MasterManager::GetShapeName(ShapeType type) const { return ShapeOfType(type).shapeName; }
std::string MasterManager::GetShapePicture(ShapeType type) const { return ShapeOfType(type).picture; }

std::vector<UnitInfo> MasterManager::GetDefaultUnitInfos() const {
    using enum Inventory::UnitState;
    std::vector<UnitInfo> infos;
    // A unit that is coming soon gets a record too, in a state that sets it apart from the merely
    // locked ones.
    for (const UnitMaster& unit : Units()) infos.push_back({unit.guid, unit.comingSoon ? E_ComingSoon : D_Locked});
    return infos;
}

std::vector<ItemInfo> MasterManager::GetDefaultItemInfos() const {
    std::vector<ItemInfo> infos;
    for (const ItemMaster& item : Items()) infos.push_back({item.guid});
    return infos;
}

std::vector<MechInfo> MasterManager::GetDefaultMechInfos() const {
    std::vector<MechInfo> infos;
    for (const MechMaster& mech : mechdbArray()) {
        // Statistics go by group, so each group gets one record: mechs of the groups A, A and B
        // give A and B.
        if (!FindBy(infos, &MechInfo::groupStr, mech.group.groupStr)) infos.emplace_back(mech.group.groupStr);
    }
    return infos;
}

std::vector<AchievementInfo> MasterManager::GetDefaultAchievementInfos() const {
    std::vector<AchievementInfo> infos;
    for (const AchievementMaster& achievement : DataAssetLoader::GetAchievementMasters()) {
        // Leaves out what GetAchievementId would not find either.
        if (!achievement.disabled) infos.push_back({achievement.guid});
    }
    return infos;
}

std::map<ShapeType, bool> MasterManager::GetShapeDisableStatus() const {
    // The map is a copy; changing it has no effect until it is passed to ReloadShape.
    std::map<ShapeType, bool> status;
    for (const ShapeMaster& master : shapedbArray()) status[master.type] = master.disabled;
    return status;
}

void MasterManager::ReloadShape(const std::map<ShapeType, bool>& disableStatus) {
    // The map needs an entry for every shape in the table, since at() throws for a missing one.
    // The flags must be set before the new Shape is built from the masters. It is assigned into
    // the existing object, so OnCreate must have made one, and pointers to it stay valid.
    for (ShapeMaster& master : DataAssetLoader::GetShapeMasters()) master.disabled = disableStatus.at(master.type);
    *shape = Shape(shapedbArray());
}

void MasterManager::SetAndReloadShape(ShapeType type, bool disabled) {
    // Starts from the present flags, so that the other shapes keep theirs.
    auto status = GetShapeDisableStatus();
    status[type] = disabled;
    ReloadShape(status);
}

inline namespace MasterManagerExtentions {

int ToUnitId(const SerializableGuid& guid) {
    // Callers cannot tell a missing catalogue from an unknown id, as both give -1. The three
    // functions below work alike.
    const auto master = MasterManager::Instance();
    return master ? master->GetUnitId(guid) : -1;
}

int ToItemId(const SerializableGuid& guid) {
    const auto master = MasterManager::Instance();
    return master ? master->GetItemId(guid) : -1;
}

int ToMechId(std::string_view groupStr) {
    const auto master = MasterManager::Instance();
    return master ? master->GetMechId(groupStr) : -1;
}

int ToAchievementId(const SerializableGuid& guid) {
    const auto master = MasterManager::Instance();
    return master ? master->GetAchievementId(guid) : -1;
}

}  // namespace MasterManagerExtentions
}  // namespace hx
