/*
 * Stores the input as the player's save and as the options, lets a new player data object read it,
 * and then spends, adds and counts with what it read. None of this may log an error, and the
 * stored text must parse as player data afterwards.
 */
#include "data/game_env.h"
#include "data/player_data_manager.h"
#include "engine/device/settings_store.h"
#include "engine/json/json.h"
#include "fuzz/target.h"

namespace hx::fuzz {
namespace {

constexpr std::array keys{PlayerDataManager::strPlayerData, PlayerDataManager::strBetaOptionData};

void Store(const std::string& text) {
    for (const char* key : keys) {
        SettingsStore::Current().Set(key, text);
        // The store outlasts one input, so what an earlier one left under this key has to go.
        SettingsStore::Current().Remove(Format("{0}.unread.1", key));
    }
}

// As a load of the scene would, but without all the rest of the scene.
PlayerDataManager& ReadSave() {
    Scene& scene = Scene::Current();
    PlayerDataManager::Instance()->object().DestroyNow();
    return scene.Create("PlayerDataManager").Add<PlayerDataManager>();
}

void Use(PlayerDataManager& player) {
    player.UpdateChapterClearInfo();
    player.GetStaminaRecoverySeconds();
    player.DecStamina(1);
    player.AddStamina(2);
    player.StartStaminaInfinityTimer(60);
    player.DecMovie(1);
    player.UpdateContinuousNewLevelClearCount(true, false);
    for (const ItemInfo* item : player.GetItemInfos()) {
        for (const int change : {1, -1}) player.AddItem(item->guid, change);
    }
    player.AddCoin(100);
}

void GoToMap(const std::string& save) {
    ResetGame();
    Store(save);
    Game().Restart();
    Game().Boot();
    GameEnv::Instance()->OnGoMapButton();
    Game().RunUntilWaiting();
    ResetGame();
}

}  // namespace

// The stored text of the player's data, and of the options.
void Try(const std::string& input) {
    // The game is shared by the inputs, so only errors beyond this count belong to the present
    // one.
    const size_t errors = Game().errors().size();
    Store(input);
    Use(ReadSave());
    Game().Step();
    Require(Game().errors().size() == errors, "a save brings an error");
    // The result is dropped: a text that does not parse throws, and the exception leaves Try.
    Json::Read<PlayerData>(*SettingsStore::Current().Get(keys[0]));
    if (IsWorthPlaying(input)) GoToMap(input);
}

}  // namespace hx::fuzz
