/*
 * Changes and looks up what the player owns: coins, units, items and mechs. The single lookups
 * return pointers into the record lists of playerData and pass over records flagged as errors, so
 * the methods that change a record find it first and give up when there is none. Such a pointer
 * lasts only until its list grows or is replaced. Unit states move from locked to unlocked to
 * owned and equipped, with shortcuts for rewards and forced equipping. Only AddCoin saves at once;
 * the other changes wait for a later save.
 */
#include "data/master_manager.h"
#include "data/player_data_manager.h"
#include "data/saturated_sum.h"
#include "framework/collections.h"

namespace hx {

using enum Inventory::UnitState;

void PlayerDataManager::AddCoin(int coin) {
    playerData.numCoin = SaturatedSum(playerData.numCoin, coin);
    SaveCore();
}

UnitInfo* PlayerDataManager::GetUnitInfo(const SerializableGuid& guid) {
    return FindIf(playerData.unitInfos, [&](const UnitInfo& info) { return !info.IsError() && info.guid == guid; });
}

std::vector<UnitInfo*> PlayerDataManager::GetUnitInfos() {
    return PointersWhere(playerData.unitInfos, std::not_fn(&UnitInfo::IsError));
}

std::vector<int> PlayerDataManager::GetEquipUnitIds() const {
    std::vector<int> ids;
    for (const SerializableGuid& guid : GetEquipUnitGuids()) ids.push_back(ToUnitId(guid));
    return ids;
}

std::vector<SerializableGuid> PlayerDataManager::GetEquipUnitGuids() const {
    std::vector<SerializableGuid> guids;
    for (const UnitInfo& info : playerData.unitInfos) {
        if (info.IsEquipped()) guids.push_back(info.guid);
    }
    return guids;
}

std::vector<int> PlayerDataManager::GetUnitIdsFromInventory() const {
    std::vector<int> ids;
    for (const UnitInfo& info : playerData.unitInfos) {
        if (info.IsOwned()) ids.push_back(ToUnitId(info.guid));
    }
    return ids;
}

std::vector<const UnitMaster*> PlayerDataManager::GetUnitMastersFromInventory(bool equipOnly) const {
    std::vector<const UnitMaster*> units;
    for (const UnitInfo& info : playerData.unitInfos) {
        // Without equipOnly, locked and coming-soon units are listed too, not just owned ones.
        if (equipOnly ? info.IsEquipped() : !info.IsError()) {
            units.push_back(MasterManager::Instance()->GetUnitMaster(info.guid));
        }
    }
    return units;
}

// Sets the state without checking the old one, so SetDefaultUnitEquip can equip a unit that is
// still locked.
bool PlayerDataManager::ChangeUnitState(const SerializableGuid& guid, Inventory::UnitState state) {
    UnitInfo* info = GetUnitInfo(guid);
    if (!info) return false;
    info->state = state;
    Log::Info("ChangeUnitState:{0}:{1}", guid, state);
    return true;
}

bool PlayerDataManager::EquipUnit(int unitId, bool equip, bool forceEquip) {
    UnitInfo* info = GetUnitInfo(MasterManager::Instance()->GetUnitGuid(unitId));
    // Equipping needs B_Have, or any live state with forceEquip; unequipping needs A_Equip. A
    // D_Locked unit that is forced in and then taken out ends as B_Have, so forcing also makes it
    // owned.
    if (!info || !(equip ? forceEquip || info->state == B_Have : info->IsEquipped())) return false;
    info->state = equip ? A_Equip : B_Have;
    return true;
}

void PlayerDataManager::UnlockUnit(const SerializableGuid& guid) {
    UnitInfo* info = GetUnitInfo(guid);
    if (!info) return;
    if (info->state != D_Locked) return Log::Info("UnlockUnit:{0} state is not D", guid);
    info->state = C_Unlocked;
    Log::Info("UnlockUnit:{0}", guid);
}

void PlayerDataManager::GetUnit(const SerializableGuid& guid, bool buyByCoin) {
    UnitInfo* info = GetUnitInfo(guid);
    // A call without buyByCoin changes nothing; a purchase is noted in the record before Own hands
    // the unit over.
    if (!buyByCoin || !info) return;
    if (info->state != C_Unlocked) return Log::Info("GetUnit:{0} state is not C,D", guid);
    info->buyByCoin = true;
    Own(*info);
}

void PlayerDataManager::GrantUnit(const SerializableGuid& guid) {
    UnitInfo* info = GetUnitInfo(guid);
    if (!info) return;
    // A reward may skip the unlocking. Units already owned are refused, as Own would turn an
    // equipped one back to B_Have.
    if (info->state != C_Unlocked && info->state != D_Locked) return Log::Info("GetUnit:{0} state is not C,D", guid);
    Own(*info);
}

void PlayerDataManager::Own(UnitInfo& info) {
    // The state comes first, because the effect below applies only to a unit that already counts
    // as owned.
    info.state = B_Have;
    UpdateUnitEffectWhenOwned(*MasterManager::Instance()->GetUnitMaster(info.guid));
    Log::Info("GetUnit:{0}", info.guid);
}

void PlayerDataManager::SetDefaultUnitEquip() {
    const auto master = MasterManager::Instance();
    for (const std::string& className : master->generalSettings.InitialUnits) {
        if (const UnitMaster* unit = master->GetUnitMaster(className)) ChangeUnitState(unit->guid, A_Equip);
    }
    Log::Info("SetDefaultUnitEquip");
}

void PlayerDataManager::UpdateUnitEffectWhenOwned(const UnitMaster& unit) {
    if (unit.effectWhenOwned != UnitEffectWhenOwned::取得コイン常時二倍) return;
    // The flag is only turned on here, so a later unit without the effect does not clear it.
    if (const UnitInfo* info = GetUnitInfo(unit.guid); info && info->IsOwned()) areCoinsDoubled = true;
}

ItemInfo* PlayerDataManager::GetItemInfo(const SerializableGuid& guid) {
    return FindIf(playerData.itemInfos, [&](const ItemInfo& info) { return !info.error && info.guid == guid; });
}

std::vector<ItemInfo*> PlayerDataManager::GetItemInfos() {
    return PointersWhere(playerData.itemInfos, std::not_fn(&ItemInfo::error));
}

bool PlayerDataManager::AddItem(const SerializableGuid& guid, int num) {
    ItemInfo* info = GetItemInfo(guid);
    if (!info) return false;
    info->num = SaturatedSum(info->num, num);
    Log::Info("AddItem:{0}:{1}=>{2}", guid, num, info->num);
    // With num at -3 the use count grows by 3. The value is widened before it is negated, since
    // the lowest int has no positive int counterpart.
    if (num < 0) info->useCount = SaturatedSum(info->useCount, -int64_t(num));
    return true;
}

bool PlayerDataManager::UnlockItem(const SerializableGuid& guid) {
    ItemInfo* info = GetItemInfo(guid);
    if (!info) return false;
    info->unlock = true;
    Log::Info("UnlockItem:{0}", guid);
    return true;
}

void PlayerDataManager::SetDefaultItemDeal() {
    const auto master = MasterManager::Instance();
    for (const std::string& className : master->generalSettings.InitialItems) {
        AddItem(master->GetItemMaster(className)->guid, 1);
    }
    Log::Info("SetDefaultItemDeal");
}

MechInfo* PlayerDataManager::GetMechInfo(std::string_view groupStr) {
    // If several records share a group, the first one that is not flagged is found.
    return FindIf(playerData.mechInfos, [&](const MechInfo& info) { return !info.error && info.groupStr == groupStr; });
}

std::vector<MechInfo*> PlayerDataManager::GetMechInfos() {
    return PointersWhere(playerData.mechInfos, std::not_fn(&MechInfo::error));
}

}  // namespace hx
