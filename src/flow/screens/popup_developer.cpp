/*
 * Binds the developer's row in the settings popup and carries out its actions. Most buttons only
 * pass the click to a manager, while Prev and Next share one helper that restarts the puzzle at a
 * neighbouring level. Share runs as a routine over several frames, because the popup has to be off
 * the screen before the picture is taken. The debug-menu switch shows or hides the row together
 * with the debug readout.
 */
#include "data/game_env.h"
#include "data/level_design_manager.h"
#include "data/master_manager.h"
#include "data/player_data_manager.h"
#include "engine/device/share.h"
#include "engine/engine.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "flow/puzzle_main.h"
#include "flow/screens/popup_canvas.h"
#include "framework/debug.h"

namespace hx {

void PopupCanvas::ChangeDebugMenu(bool isDebugMenu) {
    devPopup->SetActive(isDebugMenu);
    DebugInfo->object().SetActive(isDebugMenu);
}

void PopupCanvas::BindDeveloperButtons() {
    const Node row = Node(object()).Find("ConfigCopy/DevPopup");
    const Ref<Button> prev = row.Find("Prev"), next = row.Find("Next"), testPlay = row.Find("TestPlay");
    // Read at each click and not at binding time, so a step starts from the level that is current
    // then.
    const auto levelId = [] { return GameEnv::Instance()->numLevelId; };
    cfgPpEdit = row.Find("Edit");

    Bind(row.Find("Develop"), [] { GameEnv::Instance()->OnButton_Setting(false); });
    Bind(cfgPpEdit, [] { LevelDesignManager::Instance()->OnButton_Setting(false); });
    Bind(prev, [=, this] { StepToLevel(prev, LevelDesignManager::Instance()->GetPrevLevelIdLoop(levelId(), false)); });
    Bind(next, [=, this] { StepToLevel(next, LevelDesignManager::Instance()->GetNextLevelIdLoop(levelId(), false)); });
    Bind(row.Find("Shuffle"), [] { MasterManager::Instance()->TrgShuffle(); });
    Bind(row.Find("Share"), [this] { StartRoutine(CaptureAndShare()); });
    Bind(testPlay, [testPlay] {
        PlayerDataManager::Save();
        GameEnv::Instance()->OnTestPlayButton();
        testPlay->interactable = false;
    });
}

void PopupCanvas::StepToLevel(Ref<Button> button, int levelId) {
    // Without a running puzzle the click does nothing, and the button stays usable.
    if (!PuzzleMain::Instance()) return;
    PuzzleMain::Instance()->TransitRestartTo(levelId);
    OnConfigButton(true, false);
    button->interactable = false;
}

Routine PopupCanvas::CaptureAndShare() {
    const auto debug = Qento::Debug::Instance();
    if (!GameEnv::Instance() || !debug) co_return;
    // Input is left as it is: a wait that has stopped it must find it stopped.
    const auto showPopup = [this](bool isShown) {
        configCopy->SetActive(isShown);
        configPanel->SetActive(isShown);
    };

    // The old value is kept and put back at the end, so a debug print that was already on stays
    // on.
    const bool wasDebugPrint = std::exchange(debug->isDebugPrint, true);
    showPopup(false);
    // The hiding shows only in a frame drawn after it, so the capture waits for the next one.
    co_yield nextFrame;
    const std::filesystem::path picture = imagePath(imageName());
    CaptureScreen(picture);
    co_yield nextFrame;
    // Gives the capture time to finish before its path is handed on.
    co_yield WaitForSeconds{1};
    Share("共有します", productUrl, picture);
    co_yield nextFrame;
    debug->isDebugPrint = wasDebugPrint;
    showPopup(true);
}

std::string PopupCanvas::imageName() {
    const Screen& screen = Screen::Current();
    // The name holds the time to the second and the screen size, so a screen of 1080 by 1920 ends
    // it in "-1080x1920.png". Two captures in the same second at the same size get the same name.
    return Format("{0}-{1}x{2}.png", Clock::Text(Clock::Now(), "%Y%m%d-%H%M%S"), screen.width(), screen.height());
}

std::filesystem::path PopupCanvas::imagePath(const std::string& name) { return Engine::Current().setup.dataDir / name; }

}  // namespace hx
