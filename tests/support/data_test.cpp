/*
 * Fills the catalogue with a small, known set of units, levels and chapters, and starts the data
 * services on it. The constructor only prepares data, so a test can still alter it until Start
 * creates the managers in a scene. Reload and PassSeconds then act on those running services and
 * need Start first.
 */
#include "support/data_test.h"

#include "stage/deck_manager.h"

namespace hx {

DataTest::DataTest() {
    catalogue.unitMasters.assign(8, {});
    // The counter lives in the loop head and moves on in the last line of the body, so names and
    // ids run from 1 to 8.
    for (int id = 1; UnitMaster & unit : catalogue.unitMasters) {
        unit.guid = SerializableGuid::New();
        unit.className = unit.picture = Format("Unit{0}", id);
        unit.blockPicture = Format("Block{0}", id);
        unit.unitId = id++;
    }
    catalogue.generalSettings = {.InitialUnits = {"Unit1", "Unit2", "Unit3", "Unit4"}, .InitialItems = {"ItemHammer"}};
    catalogue.achievementMasters.clear();

    catalogue.levelMasters.clear();
    AddLevel(1, "lesson", LevelData::GroupTutorial);
    for (int id = 11; id <= 15; ++id) AddLevel(id, Format("stage{0}", id));
    // The first argument is an index into levelMasters, while first and last count within the
    // group. So chapter(4, 4, 5) begins at level 14, the group's fourth. The levels must be added
    // before this reads their guids.
    const auto chapter = [this](size_t master, int first, int last) {
        return ChapterData{.guid = catalogue.levelMasters[master].guid,
                           .chapterCanvasTemplate = {Format("chapter{0}", master)},
                           .startLevel = first,
                           .endLevel = last};
    };
    catalogue.chapterGroupDatas.assign(2, {});
    catalogue.chapterGroupDatas[0].levelGroupName = LevelData::GroupTutorial;
    catalogue.chapterGroupDatas[0].chapters = {chapter(0, 1, 1)};
    catalogue.chapterGroupDatas[1].chapters = {chapter(1, 1, 3), chapter(4, 4, 5)};
}

LevelMaster& DataTest::AddLevel(int id, std::string name, std::string group) {
    LevelMaster& level = catalogue.levelMasters.emplace_back();
    level.levelId = id;
    level.guid = SerializableGuid::New();
    level.levelName = std::move(name);
    level.levelGroup = std::move(group);
    return level;
}

void DataTest::Start() {
    engine->scene.Load([](Scene& scene) {
        scene.Create("MasterManager").Add<MasterManager>();
        scene.Create("PlayerDataManager").Add<PlayerDataManager>();
        scene.Create("GameEnv").Add<GameEnv>();
        scene.Create("LevelDesignManager").Add<LevelDesignManager>();
        scene.Create("AchievementManager").Add<AchievementManager>();
        scene.Create("AchievementController").Add<AchievementController>();
        scene.Create("DeckManager").Add<DeckManager>();
    });
    Step();
}

void DataTest::Reload() {
    env().OnRebootButton();
    Step(2);
}

void DataTest::PassSeconds(int seconds) {
    // Shifts the clock instead of running frames: an hour passes in a single step.
    engine->clockOffset += seconds * Clock::ticksPerSecond;
    Step();
}

}  // namespace hx
