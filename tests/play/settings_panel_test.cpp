/*
 * Works the rows, presets and triggers of the developer window from inside a stage, and looks for
 * their effect in GameEnv, the master data or the player's save. The fixture enters the stage and
 * opens the window, so each of its tests begins with the controls in reach. The last test does
 * without the fixture and shows that a player's game offers none of them.
 */
#include "editor/settings_panel.h"

#include "board/shape.h"
#include "data/game_env.h"
#include "data/master_manager.h"
#include "play/designer.h"

namespace hx {
namespace {

class SettingsWindow : public testing::Test {
protected:
    SettingsWindow() {
        game.EnterStage();
        game.ChooseInPopup("Develop");
    }
    static GameEnv& env() { return *GameEnv::Instance(); }

    Designer game;
};

TEST_F(SettingsWindow, EveryRowSetsTheValueOfItsName) {
    for (const SettingsPanel::Row& row : SettingsPanel::Rows()) {
        // The prefix depends on the kind of row: a slider's setting begins with num and a switch's
        // with is, so the row TapBlock drives isTapBlock.
        const auto& setting = *GameEnv::FindSetting((row.IsSlider() ? "num" : "is") + row.name);
        const int before = env().Get(setting);
        const std::string path = Format("{0}/{1}", row.group, row.name);
        row.IsSlider() ? game.Slide(path, row.min) : game.ChooseInMenu(path);
        // A slider is moved to its minimum and must give that very number, while a switch must
        // give the opposite of what it held, 0 for 1. The line below also wants a slider's
        // starting value to lie within its own range.
        EXPECT_EQ(env().Get(setting), row.IsSlider() ? row.min : !before) << path;
        EXPECT_TRUE(!row.IsSlider() || (before >= row.min && before <= row.max)) << path;
    }
    // The loop has left the sliders at their minimum, hence -30 here.
    EXPECT_TRUE(game.Shows("UnitSPosY:-30"));
    EXPECT_EQ(game.log.Count("There is no text"), 0);
}

TEST_F(SettingsWindow, APresetMovesTheControlsAndExplainsItselfForThreeSeconds) {
    game.Wait(3);
    game.Click("Presets/Trace");
    EXPECT_TRUE(game.Shows("UniUnitCost:5"));
    EXPECT_TRUE(game.Shows("ブロックをなぞって召喚、ユニットをなぞって起爆。並特問題解消"));
    game.Wait(3.1f);
    EXPECT_FALSE(game.Shows("ブロックをなぞって召喚"));

    game.ChooseInMenu("Rules/TapBlock");
    EXPECT_TRUE(env().isTapBlock) << "the preset had switched the toggle off";
}

TEST_F(SettingsWindow, ItOutlivesAReloadAndFollowsTheNewScenesScreen) {
    game.ChooseInMenu("Shapes/Diamond");
    // The row is a switch: this first choice takes the shape's data away, and the one after the
    // reload brings it back. The second only works if the first outlived the reload and the
    // controls are found on the resized screen.
    EXPECT_FALSE(MasterManager::Instance()->shape->GetShapeData(ShapeType::Diamond, 0));
    game.StartLevel(game.levelId());
    EXPECT_FALSE(MasterManager::Instance()->isMenuOpen(MenuOpenFlag::All));

    game.engine().screen.Resize({1280, 720});
    game.Settle();
    game.ChooseInPopup("Develop");
    game.ChooseInMenu("Shapes/Diamond");
    EXPECT_TRUE(MasterManager::Instance()->shape->GetShapeData(ShapeType::Diamond, 0));
    game.CloseMenus();
    EXPECT_FALSE(MasterManager::Instance()->isMenuOpen(MenuOpenFlag::All));
}

TEST_F(SettingsWindow, TheTriggersChangeTheSave) {
    const int stamina = game.player().GetStaminaNow();
    game.ChooseInMenu("DecStamina/Go");
    EXPECT_EQ(game.player().GetStaminaNow(), stamina - 1);
    game.ChooseInMenu("InfinityStamina/Go");
    EXPECT_TRUE(game.player().IsStaminaInfinity());
    // The saved total is compared, not the gain, so the save has to begin without coins.
    game.Enter("AddCoin/Value", "77");
    game.ChooseInMenu("AddCoin/Go");
    EXPECT_EQ(game.Saved().numCoin, 77);

    const UnitMaster& unit = *MasterManager::Instance()->GetUnitMasters(true).back();
    game.Pick("UnlockUnit/Unit", unit.unitName.en);
    game.ChooseInMenu("UnlockUnit/Go");
    EXPECT_NE(game.player().GetUnitInfo(unit.guid)->state, Inventory::UnitState::D_Locked);

    // The type is picked first, because the IncAchievement trigger raises the requirement that is
    // selected here.
    game.Pick("Requirement/Type", "累計ルミ回数");
    game.Enter("IncAchievement/Value", "4");
    game.ChooseInMenu("IncAchievement/Go");
    EXPECT_EQ(game.player().GetRequireInfo(Require::Type::累計ルミ回数)->current, 4);
}

TEST(DeveloperControls, APlayerReachesNone) {
    FrontPlay game;
    EXPECT_FALSE(game.CanReach("GoDevelop"));
    game.EnterStage();
    EXPECT_FALSE(game.CanReach("MidToggle") || game.CanReach("Undo"));
    game.Choose("ConfigButton");
    EXPECT_FALSE(game.CanReach("DevPopup/Develop") || game.CanReach("DevPopup/Edit"));
}

}  // namespace
}  // namespace hx
