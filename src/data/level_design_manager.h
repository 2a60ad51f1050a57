#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/level_data.h"
#include "engine/core/signal.h"
#include "engine/scene/template.h"

namespace hx {

struct ChapterData;
struct ChapterGroupData;

// The level database of one load of the scene, over the catalogue's own level records. It orders and numbers the
// levels and answers every question about one. An unknown id gives null, 0, false or an empty value.
class LevelDesignManager : public Component, public Registered<LevelDesignManager> {
public:
    // In the order in which they were added; no two have the same id.
    std::vector<std::shared_ptr<LevelData>> levelDb;
    bool isInit = false;

    LevelData* GetLevelData(int id) const;
    bool isLevelModified(int id) const { return Read(id, &LevelData::isModified); }

    // In level order: the special names first, then by the name's text and its number.
    std::vector<int> GetLevelIds(bool isGroupFilter, std::string_view groupName) const;
    void NumberingLevelNumber();
    int GetFirstLevelId(bool isGroupFilter, std::string_view groupName) const;
    int GetLastLevelId(bool isGroupFilter, std::string_view groupName) const;
    int GetFirstLevelIdInGroup(std::string_view groupName) const { return GetFirstLevelId(true, groupName); }
    // -1 when there is no neighbour on that side.
    int GetNextLevelId(int levelId, bool sameGroupOnly) const { return Neighbor(levelId, sameGroupOnly, 1); }
    int GetPrevLevelId(int levelId, bool sameGroupOnly) const { return Neighbor(levelId, sameGroupOnly, -1); }
    int GetNextLevelIdLoop(int levelId, bool sameGroupOnly) const;
    int GetPrevLevelIdLoop(int levelId, bool sameGroupOnly) const;
    int GetLevelId(const SerializableGuid& guid) const;
    int GetLevelNumber2LevelIdInGroup(int levelNumber, std::string_view groupName) const;
    std::vector<int> GetLevelNumbersInGroup(std::string_view groupName) const;

    std::vector<SerializableGuid> GetLevelGuidsInChapterGroup(const ChapterGroupData& cgd, int index) const;
    // Without `cgd` it takes the group that the level was authored in.
    ChapterData* GetLevelChapterData(int levelId, ChapterGroupData* cgd, bool force) const;
    // Falls back on the very first chapter's.
    Template GetLevelChapterCanvas(int levelId) const;

    NormaData* GetLevelNorma(int id) const;
    NormaTarget GetLevelNormaVanishTarget(int id, int idx) const;
    int GetLevelNormaVanishTargetNum(int id, int idx) const;
    int GetLevelMoves(int id) const;
    int GetLevelGaugeMaxScore(int id) const;
    std::vector<int> GetLevelGaugeStarScores(int id) const;
    LevelMapData* GetLevelMap(int id) const;
    SerializableGuid GetLevelGuid(int id) const { return Read(id, &LevelData::guid); }
    std::string GetLevelName(int id) const { return Read(id, &LevelData::levelName); }
    int GetLevelNumber(int id) const { return Read(id, &LevelData::levelNumber); }
    std::string GetLevelGroup(int id) const { return Read(id, &LevelData::levelGroup); }
    std::string GetLevelDescription(int id) const { return Read(id, &LevelData::description); }
    bool IsLevelGroup(int id, std::string_view groupName) const;
    bool GetLevelSkipStageStart(int id) const { return Read(id, &LevelData::skipStageStart); }
    bool GetLevelSkipStageResult(int id) const { return Read(id, &LevelData::skipStageResult); }
    bool GetLevelNoFeverSkill(int id) const { return Read(id, &LevelData::noFeverSkill); }
    bool GetLevelSkipBonusPhase(int id) const { return Read(id, &LevelData::skipBonusPhase); }
    std::vector<const GameEventData*> GetLevelGameEventData(int id) const;
    // The weights that the level plays with: the default ones, and a warning, when none of its own is positive.
    std::vector<int> GetLevelColorRateArray(int id) const;
    // The colour to exclude is drawn all the same when it is the only one.
    Block::Color GetBlockRandomColorByDesign(int levelId, Block::Color excludeColor) const;

    static int GetDefaultGaugeMaxScore() { return 1000; }
    static std::vector<int> GetDefaultGaugeStarScores(int gaugeMaxScore);

    // Has the edit menu show a level.
    void SetLevelParamAndUIByLevelId(int num) { levelShown(num); }
    Signal<int> levelShown;

    // The rest is the level editor's, and defined in its folder. It changes the levels in memory only.

    // Hides the edit menu, or else toggles it. While it is shown the flow stands still.
    void OnButton_Setting(bool off);

    bool isLevelInit(int id) const { return GetLevelData(id) != nullptr; }
    // Throws when all of the editor's ids are taken.
    int SearchNewLevelId() const;
    // Each of these gives the id of the level to edit: a new one, the one that exists, or a copy of someone else's.
    int CreateNewLevelData() { return CreateLevelData(SearchNewLevelId(), true); }
    int CreateLevelData(int id, bool ignoreOwner);
    int DuplicateLevelData(int id);
    void DebugDumpLevelData(int id) const;

    // These mark the level as modified when they change it. The id 0 does nothing, and any other unknown one throws.
    void EditSetColorRate(int id, Block::Color color, int rate);
    void EditSetLevelName(int id, std::string name);
    void EditSetLevelGroup(int id, std::string levelGroup);
    void EditSetLevelDescription(int id, std::string desc);
    void EditSetNormaTarget(int id, int idx, NormaTarget normaTarget);
    void EditSetNormaTargetNum(int id, int idx, int num);
    void EditSetMoves(int id, int num);
    void EditSetGaugeMaxScore(int id, int num);
    void EditSetGaugeStarScore(int id, int idx, int num);

    std::optional<LevelMapObject> GetLevelMapObjXY(int id, int x, int y, MapLayer layer) const;
    // Gives the object that was there.
    std::optional<LevelMapObject> SetLevelMapObjXY(int id, int x, int y, MapLayer layer, LevelMapObject obj);

private:
    void OnCreate() override { Register(); }
    void OnStart() override;

    template <class T>
    T Read(int id, T LevelData::* field) const {
        const LevelData* level = GetLevelData(id);
        return level ? level->*field : T{};
    }
    const NormaVanish* Goal(int id, int idx) const;
    int Neighbor(int levelId, bool sameGroupOnly, int step) const;
    LevelData* LevelToEdit(int id) const;
    int AddOwnLevel(LevelData level);

    mutable int levelWarnedOf = 0;
};

}  // namespace hx
