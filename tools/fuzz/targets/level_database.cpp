/*
 * Loads the input as the whole set of levels. A refusal must leave the old levels untouched, and
 * what was accepted must be accepted again after saving.
 */
#include "data/game_env.h"
#include "data/master_manager.h"
#include "fuzz/target.h"

namespace hx::fuzz {

// All levels, as the editor stores them.
void Try(const std::string& input) {
    Game();
    const auto master = MasterManager::Instance();
    const auto before = master->leveldbArray;
    if (!master->ReloadFromLoadJson(input)) return Require(master->leveldbArray == before, "a refusal changes levels");

    Require(master->ReloadFromLoadJson(master->ToJsonForSave(false)), "the levels that were written are refused");
    if (!IsWorthPlaying(input)) return;
    GameEnv::Instance()->OnGoMapButton();
    Game().RunUntilWaiting();
    // Playing has moved the game on, so the next input gets a new one.
    ResetGame();
}

}  // namespace hx::fuzz
