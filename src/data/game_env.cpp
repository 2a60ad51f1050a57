/*
 * Handles the parts of the environment that touch the device and the scene: frame rate, bars,
 * settings panel and reloads. The restart, test play, reboot and map buttons set their flags and
 * then share one reload routine, which brings the new scene in line with the settings. Once an
 * instance exists, frame rate requests are only noted and OnFrameEnd passes them on.
 */
#include "data/game_env.h"

#include "data/level_design_manager.h"
#include "data/master_manager.h"
#include "data/player_data_manager.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/engine.h"
#include "engine/prelude.h"

namespace hx {
namespace {

struct FrameRateRequests {
    // The latest; 0 before the first.
    int preFps = 0;
};

}  // namespace

void GameEnv::OnCreate() {
    // Any further instance stops here, before it can reset the shared frame rate and screen.
    if (!ClaimPersistentInstance()) return;
    isDebugMenu = isBetaMenu = Engine::Current().setup.isDev;
    OnTapAutoPresetButton();
    ChangeFps(30);
    ShowNavBar(true);
    Input::Current().isMultiTouch = false;
}

void GameEnv::SetLevelId(int num, bool fromUI) {
    numLevelId = num;
    if (!fromUI) LevelDesignManager::Instance()->SetLevelParamAndUIByLevelId(num);
}

void GameEnv::OnButton_Setting(bool off) {
    isSettingShown = !off && !isSettingShown;
    MasterManager::Instance()->MenuChange(MenuOpenFlag::Setting, isSettingShown);
    Set_Description("");
}

void GameEnv::ChangeFps(int fps) {
    int& preFps = Local<FrameRateRequests>().preFps;
    if (preFps == 0) Time::SetVSync(false);
    // The new rate is stored even when it ends here as a repeat, and 0 marks that none was asked
    // for yet.
    if (std::exchange(preFps, fps) == fps) return;

    // Without an instance no OnFrameEnd would pick the request up, so it is applied at once.
    if (const auto env = Instance()) {
        env->lateChangeFps = fps;
    } else {
        Time::SetTargetRate(fps);
    }
}

// The time counts from the latest call, so a short request can cut a longer one short.
void GameEnv::KeepFps60(float sec) {
    if (const auto env = Instance(); env && PlayerDataManager::Instance()) env->fpsKeepTime = Time::Now() + sec;
}

void GameEnv::OnFrameEnd() {
    if (fpsKeepTime == 0 || !PlayerDataManager::Instance()) {
        if (lateChangeFps != 0) Time::SetTargetRate(std::exchange(lateChangeFps, 0));
    } else if (Time::Now() < fpsKeepTime) {
        Time::SetTargetRate(60);
    } else {
        fpsKeepTime = 0;
        // Goes back to the latest rate requested, including one made during the hold. It is
        // applied at the end of the next frame, when fpsKeepTime is 0.
        lateChangeFps = Local<FrameRateRequests>().preFps;
    }
}

void GameEnv::ShowNavBar(bool enable) {
    isShowNavBar = enable;
    Screen& screen = Screen::Current();
    // On a desktop full screen is all there is to see of the bars, so showing them has to leave it again.
    screen.isFullScreen = !enable;
    if (enable) {
        screen.showsStatusBar = false;
        screen.showsNavigationBar = true;
    }
}

void GameEnv::OnRestartButton(bool retry) {
    isRetry = retry;
    Reload(true, false);
}

void GameEnv::OnTestPlayButton() {
    // Uses the old isEditMode, so the order matters. From normal play this enters editing; from
    // there each press switches between test play and editing.
    isTestPlayMode = isEditMode && !isTestPlayMode;
    isEditMode = true;
    Reload(true, false);
}

void GameEnv::OnRebootButton() {
    isEditMode = isTestPlayMode = false;
    Reload(false, false);
}

void GameEnv::OnGoMapButton() { Reload(true, true); }

void GameEnv::Reload(bool restart, bool goMap) {
    isRestart = restart;
    isGoMap = goMap;
    StartRoutine(RestartButtonRoutine());
}

Routine GameEnv::RestartButtonRoutine() {
    // The steps after the wait act on the reloaded scene, so they can't run before it is finished.
    Scene::Current().Reload();
    while (Scene::Current().IsReloading()) co_yield nextFrame;

    OnButton_Setting(true);
    MasterManager::Instance()->MenuClose(MenuOpenFlag::ConfigPopup);
    ApplyNavBar();
    ForwardDebugPrint();
}

}  // namespace hx
