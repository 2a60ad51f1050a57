#include "content/board/board.h"
#include "content/content.h"
#include "content/editor/editor_screens.h"
#include "content/screens/front_screens.h"
#include "content/screens/map_screens.h"
#include "content/services.h"
#include "content/skills/skill_effects.h"
#include "data/achievement_manager.h"
#include "data/data_asset_loader.h"
#include "data/master_manager.h"
#include "data/player_data_manager.h"
#include "engine/engine.h"
#include "flow/facebook_manager.h"
#include "flow/puzzle_main.h"
#include "flow/template_keeper.h"

namespace hx {
namespace {

// The one scene of the game. Components are created and started in this order, so each finds those above it ready. The
// services that outlive a reload are built again all the same, and their second copies remove themselves.
void BuildPuzzle(Scene& scene) {
    const auto add = [&scene](const char* name) { return Node(scene.Create(name)); };

    BuildServices(scene);
    add("MasterManager").Add<MasterManager>();
    add("PlayerDataManager").Add<PlayerDataManager>();
    BuildGameEnv(add("GameEnv"));
    BuildLevelDesignManager(add("LevelDesignManager"));
    add("AchievementManager").Add<AchievementManager>();
    BuildAchievements(add("Achievements"));
    BuildBoard(scene);

    add("TemplateKeeper").Add<TemplateKeeper>();
    BuildLoadScreen(add("LoadScreen"));
    BuildFrontCanvas(add("FrontCanvas"));
    BuildRewardedVideo(add("RewardedVideo"));
    add("FacebookManager").Add<FacebookManager>();
    BuildTutorialExplain(add("UI_Tutorial_Explain"));
    add("PuzzleMain").Add<PuzzleMain>();
}

}  // namespace

void StartGame(Engine& engine) {
    AddBoardTemplates(engine.templates);
    AddSkillTemplates(engine.templates);
    AddChapterTemplates(engine.templates);
    // A broken data file stops the start here, with its own message, and not halfway through the scene.
    DataAssetLoader::Instance();
    engine.scene.Load(BuildPuzzle);
}

}  // namespace hx
