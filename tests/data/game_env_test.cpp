/*
 * Covers the rule settings and what happens to them over a reload, along with the edit mode, the
 * frame rate, debug listeners and full screen. The fixture starts the game in its constructor, so
 * tests begin with a running GameEnv at its starting values.
 */
#include "support/data_test.h"

namespace hx {
namespace {

class GameEnvTest : public DataTest {
protected:
    GameEnvTest() { Start(); }

    static std::vector<int> Values() {
        std::vector<int> values;
        // Lists the values in the order of Settings(), so comparing two lists compares every
        // setting at once.
        for (const auto& setting : GameEnv::Settings()) values.push_back(env().Get(setting));
        return values;
    }
};

TEST_F(GameEnvTest, APresetIsUndoneByTheFirstOne) {
    const auto start = Values();
    EXPECT_TRUE(env().isTapBlock && env().isUnitHeart && env().isNoInvolveUnit && !env().isConnectUnit);
    env().OnTracePresetButton();
    EXPECT_TRUE(!env().isTapBlock && !env().isUnitHeart && !env().isNoInvolveUnit && env().isConnectUnit);
    EXPECT_EQ(env().numSGMin, 2);
    // The starting values are those of this preset, so it has to put back whatever the trace
    // preset changed, not just the flags checked above.
    env().OnTapAutoPresetButton();
    EXPECT_EQ(Values(), start);
}

TEST_F(GameEnvTest, AReloadKeepsTheRulesAndClosesTheMenus) {
    env().Set("numTraceMin", 5);
    env().OnButton_Setting(false);
    master().MenuOpen(MenuOpenFlag::ConfigPopup);
    EXPECT_TRUE(master().isMenuOpen(MenuOpenFlag::Setting));
    // A copy of the handle turns false once its object is destroyed, which proves that the player
    // manager was really replaced. The GameEnv, by contrast, has to survive without a second one
    // appearing beside it.
    const auto oldPlayer = PlayerDataManager::Instance();

    env().OnGoMapButton();
    Step(2);
    EXPECT_FALSE(oldPlayer);
    EXPECT_EQ(env().numTraceMin, 5);
    EXPECT_TRUE(env().isRestart && env().isGoMap);
    EXPECT_FALSE(master().isMenuOpen(MenuOpenFlag::All));
    EXPECT_EQ(engine->scene.FindAll<GameEnv>().size(), 1U);
}

TEST_F(GameEnvTest, TestPlayEntersTheEditorAndThenToggles) {
    // The first press enters the editor without testing; the presses after it switch testing on,
    // off and on.
    for (bool isTesting : {false, true, false, true}) {
        env().OnTestPlayButton();
        EXPECT_TRUE(env().isEditMode);
        EXPECT_EQ(env().isTestPlayMode, isTesting);
    }
    Reload();
    EXPECT_FALSE(env().isEditMode || env().isTestPlayMode || env().isRestart);
}

TEST_F(GameEnvTest, ARateWaitsForTheFrameEndAndForAHold) {
    EXPECT_FALSE(Time::IsVSync());
    GameEnv::ChangeFps(20);
    EXPECT_EQ(Time::TargetRate(), 30);
    Step();
    EXPECT_EQ(Time::TargetRate(), 20);

    GameEnv::KeepFps60(2);
    GameEnv::ChangeFps(30);
    // Two frames of 0.05 and then 1.7 seconds make 1.8, still inside the 2 second hold. The
    // further 0.3 makes 2.1, and the rate of 30 that was asked for during the hold takes effect.
    Step(2, 0.05f);
    StepSeconds(1.7f);
    EXPECT_EQ(Time::TargetRate(), 60);
    StepSeconds(0.3f);
    EXPECT_EQ(Time::TargetRate(), 30);
}

TEST_F(GameEnvTest, DebugListenersAreToldOnceAndEndWithTheirScreens) {
    struct Menu : Component, IDebugMenuChange {
        explicit Menu(std::vector<bool>& told) : told(told) {}
        void ChangeDebugMenu(bool isOn) override { told.push_back(isOn); }
        std::vector<bool>& told;
    };
    // Declared outside the component, so the record outlives the menu that the reload destroys.
    std::vector<bool> told;
    Menu& menu = engine->scene.Create("Menu").Add<Menu>(told);
    env().AddDebugMenuListener(&menu);
    env().AddDebugMenuListener(&menu);
    env().SetDebugMenu(true);
    Reload();
    env().SetDebugMenu(false);
    // The false is the current state, told on joining, and it comes once although the menu was
    // added twice. The second false, sent after the reload, must reach nobody.
    EXPECT_EQ(told, (std::vector{false, true}));
}

TEST_F(GameEnvTest, ShowingTheBarsLeavesFullScreenAgain) {
    // Hiding the bars comes first, so that the second pass has a full screen to leave.
    for (const bool isShown : {false, true}) {
        env().Set("isShowNavBar", isShown);
        EXPECT_EQ(engine->screen.isFullScreen, !isShown);
    }
}

}  // namespace
}  // namespace hx
