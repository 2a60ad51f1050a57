#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/game_event_data.h"
#include "data/level_map_data.h"
#include "data/norma_data.h"
#include "framework/serializable_guid.h"

namespace hx {

// A stage: its keys, colours, goals, map, flags and talks.
struct LevelData {
    // Levels with the first three of these names are sorted first.
    static constexpr const char* NameNewStage = "newstage";
    static constexpr const char* NameCustomStage = "custom";
    static constexpr const char* NameSkillTestStage = "f_005";
    static constexpr const char* NameDeletedStage = "deleted";
    static constexpr const char* GroupTutorial = "tutorial";
    static constexpr const char* GroupDebug = "debug";
    static constexpr const char* GroupBonus = "bonus";
    static constexpr const char* GroupBonus2 = "bonus2";

    int levelId = 0;
    SerializableGuid guid;
    // The level that this one was copied from, and the device that made it.
    SerializableGuid baseGuid;
    SerializableGuid creator;
    std::string lastUpdateVer;
    // Besides labelling the level for developers, it orders the levels.
    std::string levelName;
    std::string levelGroup;
    std::string description;
    // The weights of the colours among random blocks.
    int Red = 1, Green = 1, Blue = 1, Yellow = 1, Purple = 1, Orange = 0;
    NormaData norma;
    LevelMapData map;
    bool skipStageStart = false;
    bool skipStageResult = false;
    bool noFeverSkill = false;
    bool skipBonusPhase = false;
    std::vector<GameEventData> tutorialEvents;

    // These two are not stored: the editor's dirty flag, and the place in the group, from 1.
    bool isModified = false;
    int levelNumber = 0;

    // The weight of one of the six colours.
    int& colorRate(Block::Color color);
    std::vector<int> colorRateArray() const { return {Red, Green, Blue, Yellow, Purple, Orange}; }
    void SetLevelNumber(int number) { levelNumber = number; }
    bool isOwn(const SerializableGuid& own) const { return creator == own; }

    void Fields(Archive& a);
    void AfterRead();
};

// A level as it is authored. The game and the editor work on copies, so this one stays as it was read.
struct LevelMaster : LevelData {
    std::filesystem::path file;
};

}  // namespace hx
