/*
 * Takes the game to the chapter map with a chosen amount of progress. The constructor boots,
 * writes the basic progress, lets the caller change it, and saves before it opens the map;
 * Relaunch goes the same way but leaves the stored save as it is.
 */
#include "play/map_play.h"

#include "data/data_asset_loader.h"
#include "data/game_env.h"
#include "data/level_design_manager.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"

namespace hx {
namespace {

// The slash put before both sides makes whole names match: "UI" does not fit a path that ends in
// "MapUI", though "MapUI" does.
bool EndsIn(const std::string& path, std::string_view names) { return ("/" + path).ends_with(Format("/{0}", names)); }

SerializableGuid StageGuid(int number) {
    return LevelDesignManager::Instance()->GetLevelGuid(MapPlay::StageId(number));
}

}  // namespace

MapPlay::MapPlay(const std::function<void()>& prepare, Options options) : ScreenPlay(std::move(options)) {
    Boot();
    player().SetAccept();
    player().SetTutorialClear();
    ClearStages(0);
    if (prepare) prepare();
    PlayerDataManager::Save();
    GoToMap();
}

void MapPlay::Relaunch() {
    Restart();
    Boot();
    GoToMap();
}

void MapPlay::GoToMap() {
    GameEnv::Instance()->SetLevelId(StageId(1), true);
    GameEnv::Instance()->OnGoMapButton();
    Settle();
}

Node MapPlay::Shown(std::string_view path) const {
    Object* found = Scene::Current().FindIf([&](Object& object) { return EndsIn(object.Path(), path); });
    if (!found) throw std::runtime_error(Format("{0} is not shown", path));
    return *found;
}

std::string MapPlay::TextOf(std::string_view path) const { return Shown(path).Get<Label>().text; }

ChapterData& MapPlay::Chapter(int index) { return DataAssetLoader::GetChapterGroupDatas().at(1).ChapterAt(index); }

int MapPlay::StageId(int number) {
    return LevelDesignManager::Instance()->GetLevelNumber2LevelIdInGroup(number, Chapter(0).parent->levelGroupName);
}

// Stage numbers start at 1. A count of 2 clears stages 1 and 2 and opens 3, and 0 just opens the
// first. Stages cleared earlier stay cleared, so a smaller count takes nothing back.
void MapPlay::ClearStages(int count, int stars) {
    for (int number = 1; number <= count; ++number) {
        player().UnlockLevel(StageGuid(number));
        player().SetClearInfo(StageGuid(number), true, stars, 1000, false);
    }
    player().UnlockLevel(StageGuid(count + 1));
}

}  // namespace hx
