#pragma once

#include "data/achievement_controller.h"
#include "data/achievement_manager.h"
#include "data/data_asset_loader.h"
#include "data/game_env.h"
#include "data/level_design_manager.h"
#include "data/master_manager.h"
#include "data/player_data_manager.h"
#include "engine/device/settings_store.h"
#include "support/engine_test.h"

namespace hx {

// The data services on a small catalogue of its own: the shipped mechs, shapes, items and texts; units 1 to 8, of which
// the first four are the deck; tutorial level 1 and levels 11 to 15 in chapters of three and two; no achievements.
// A test changes the catalogue and the store as it likes and then calls Start.
class DataTest : public EngineTest {
protected:
    DataTest();

    void Start();
    void Reload();
    void PassSeconds(int seconds);

    LevelMaster& AddLevel(int id, std::string name, std::string group = "");
    const SerializableGuid& UnitGuid(int id) const { return catalogue.unitMasters.at(id - 1).guid; }

    static GameEnv& env() { return *GameEnv::Instance(); }
    static MasterManager& master() { return *MasterManager::Instance(); }
    static PlayerDataManager& player() { return *PlayerDataManager::Instance(); }
    static LevelDesignManager& levels() { return *LevelDesignManager::Instance(); }

    DataAssetLoader& catalogue = DataAssetLoader::Instance();
    SettingsStore& store = SettingsStore::Current();
};

}  // namespace hx
