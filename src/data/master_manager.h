#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/general_settings.h"
#include "data/item_master.h"
#include "data/player_data.h"
#include "data/score_data.h"
#include "data/shape_type.h"
#include "data/unit_master.h"
#include "framework/singleton_behaviour.h"

namespace hx {

class MechDB;
class Shape;
struct LevelData;
struct MechMaster;
struct ShapeMaster;

// The menus that hold the flow while they are open.
enum class MenuOpenFlag { All = -1, None = 0, Setting = 1, ConfigPopup = 2, Edit = 4 };

// The catalogue: lookups over the authored tables, and the levels that the game and the editor work on. It lives for
// the whole run, so it also carries the open menus and a pending shuffle.
class MasterManager : public SingletonBehaviour<MasterManager> {
public:
    MasterManager();
    ~MasterManager() override;

    std::unique_ptr<Shape> shape;
    std::unique_ptr<MechDB> mechDb;
    GeneralSettings generalSettings;
    ScoreData scoreData;
    std::vector<std::shared_ptr<LevelData>> leveldbArray;
    MenuOpenFlag openMenuFlag = MenuOpenFlag::None;

    const std::vector<MechMaster>& mechdbArray() const;
    const std::vector<ShapeMaster>& shapedbArray() const;

    // A miss gives null, -1 or an empty guid. Lists come in the order of the masters.
    std::vector<int> GetUnitIds(UnitRarity rarity) const;
    const UnitMaster* GetUnitMaster(int unitId) const;
    const UnitMaster* GetUnitMaster(const SerializableGuid& guid) const;
    const UnitMaster* GetUnitMaster(std::string_view className) const;
    std::vector<const UnitMaster*> GetUnitMasters(const std::vector<int>& unitIds) const;
    std::vector<const UnitMaster*> GetUnitMasters(const std::vector<SerializableGuid>& guids) const;
    std::vector<const UnitMaster*> GetUnitMasters(bool excludeComingSoon) const;
    int GetUnitId(const SerializableGuid& guid) const;
    SerializableGuid GetUnitGuid(int unitId) const;
    bool CheckUnitMaster(const SerializableGuid& guid) const { return GetUnitId(guid) > 0; }

    const ItemMaster* GetItemMaster(const SerializableGuid& guid) const;
    int GetItemId(const SerializableGuid& guid) const;
    std::vector<const ItemMaster*> GetItemMasters(const std::vector<SerializableGuid>& guids) const;
    bool CheckItemMaster(const SerializableGuid& guid) const { return GetItemId(guid) > 0; }

    const MechMaster* GetMechMaster(const SerializableGuid& guid) const;
    int GetMechId(std::string_view groupStr) const;
    bool CheckMechMaster(std::string_view groupStr) const { return GetMechId(groupStr) > 0; }

    // Disabled achievements count as absent.
    int GetAchievementId(const SerializableGuid& guid) const;
    bool CheckAchievementMaster(const SerializableGuid& guid) const { return GetAchievementId(guid) > 0; }

    // These three throw on a miss.
    const ItemMaster* GetItemMaster(std::string_view className) const;
    std::string GetShapeName(ShapeType type) const;
    std::string GetShapePicture(ShapeType type) const;

    // The records of a new save.
    std::vector<UnitInfo> GetDefaultUnitInfos() const;
    std::vector<ItemInfo> GetDefaultItemInfos() const;
    std::vector<MechInfo> GetDefaultMechInfos() const;
    std::vector<AchievementInfo> GetDefaultAchievementInfos() const;

    // Shapes are switched off in memory only.
    std::map<ShapeType, bool> GetShapeDisableStatus() const;
    void ReloadShape(const std::map<ShapeType, bool>& disableStatus);
    void SetAndReloadShape(ShapeType type, bool disabled);

    void MenuOpen(MenuOpenFlag bits) { openMenuFlag = MenuOpenFlag(int(openMenuFlag) | int(bits)); }
    void MenuClose(MenuOpenFlag bits) { openMenuFlag = MenuOpenFlag(int(openMenuFlag) & ~int(bits)); }
    void MenuChange(MenuOpenFlag bits, bool enable) { enable ? MenuOpen(bits) : MenuClose(bits); }
    bool isMenuOpen(MenuOpenFlag bits) const { return (int(openMenuFlag) & int(bits)) != 0; }

    void TrgShuffle() { isShuffle = true; }
    bool CheckShuffle(bool isReset) { return isReset ? std::exchange(isShuffle, false) : isShuffle; }
    void CancelShuffle() { isShuffle = false; }

    // The id of this device's user, made and stored on first use.
    static SerializableGuid GetOrCreateUUID();
    // Maps the id of one device to the id that the same person has on another.
    static std::map<std::string, std::string>& SameUser();
    void AppendLevelData(std::shared_ptr<LevelData> data) { leveldbArray.push_back(std::move(data)); }

    // The keeping of the levels, which is defined in the editor's folder. Writing moves each level's goals up into its
    // free slots. What is read replaces nothing unless all of it is valid, and shows after the next load of the scene.
    struct MasterDataForSave;
    std::string ToJsonForSave(bool isModOnly);
    bool ReloadFromLoadJson(std::string_view loadJson);
    // Takes one level in place of the one with its guid, or else as a new one.
    bool MergeLevelFromJson(std::string_view levelJson);
    bool SaveMasterDataToLocal();
    bool LoadMasterDataFromLocal();
    static const std::map<std::string, std::string>& GetSysInfo();

    // Triggers for a developer to set by hand. Each is acted on, and reset, in the next frame.
    bool debugDecStamina = false;
    int debugAddInfinityStamina = 0;
    bool debugUnlockUnit = false;
    SerializableGuid debugUnlockUnitGuid;
    bool debugAddCoin = false;
    int debugAddCoinValue = 0;
    bool debugIncAchivement = false;
    Require::Type debugIncAchivementType{};
    SerializableGuid debugIncAchivementGuid;
    int debugIncAchivementCount = 0;
    bool debugRecoverMovie = false;

private:
    void OnCreate() override;
    void OnFrame() override;

    bool isShuffle = false;
};

// The same lookups, which give -1 while there is no catalogue.
inline namespace MasterManagerExtentions {
int ToUnitId(const SerializableGuid& guid);
int ToItemId(const SerializableGuid& guid);
int ToMechId(std::string_view groupStr);
int ToAchievementId(const SerializableGuid& guid);
}  // namespace MasterManagerExtentions

}  // namespace hx
