/*
 * Wires up the options and pause popup and moves it between open and closed. Restart finds the
 * panel's nodes and binds the buttons; OnConfigButton then handles both directions, fitting the
 * buttons to the current mode, reporting the state to the master manager and saving on closing.
 * Whether ConfigCopy is active decides what counts as open. Retiring and restarting both leave the
 * stage through Leave, and signing in polls for its answer while the event system is stopped.
 */
#include "flow/screens/popup_canvas.h"

#include "data/game_env.h"
#include "data/level_design_manager.h"
#include "data/master_manager.h"
#include "data/player_data_manager.h"
#include "engine/anim/animator.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "flow/facebook_manager.h"
#include "flow/front_canvas.h"
#include "flow/puzzle_main.h"
#include "flow/screens/heart_break.h"
#include "framework/aspect_manager.h"
#include "framework/audio_manager.h"
#include "framework/button_dependencies.h"
#include "framework/one_shot_animator.h"
#include "framework/toggle_dependencies.h"

namespace hx {

void PopupCanvas::Restart() {
    // Both nodes come before the binding, since BindPlayerButtons reads configPanel. Until
    // configCopy is set, IsOpen answers false.
    configPanel = Node(object()).Find("ConfigPanel");
    configCopy = Node(object()).Find("ConfigCopy");
    BindPlayerButtons();
    BindDeveloperButtons();
    BindBetaControls();
    GameEnv::Instance()->AddDebugMenuListener(this);
}

void PopupCanvas::Bind(Ref<Button> button, std::function<void()> handler) {
    // Restart binds anew each time it runs, and Replace keeps one click from running an older
    // handler as well.
    button->onClick.Replace(*this, [handler = std::move(handler)] {
        handler();
        AudioManager::PlayClick();
    });
}

void PopupCanvas::BindPlayerButtons() {
    const auto configButton = configPanel->Get<Button>();
    // One click turns the button off, and it stays off until OnConfigButton next opens the popup.
    Bind(configButton, [configButton] { configButton->interactable = false; });
    Bind(cfgPpRestart->GetButton(), [this] { Leave(false); });
    Bind(cfgPpRetire->GetButton(), [this] { Retire(); });
    Bind(cfgFacebook->GetButton(), [this] { SignIn(); });
    Bind(cfgPpExit->GetButton(), [] {
        // The reboot reads the save anew, and the switches may have changed since the last one.
        PlayerDataManager::Save();
        GameEnv::Instance()->OnRebootButton();
    });

    cfgPpMusic->GetToggle()->onValueChanged.Replace(*this, [](bool isSilent) {
        AudioManager::Instance()->ToggleMusic(!isSilent);
        AudioManager::PlayClick();
    });
    cfgPpSound->GetToggle()->onValueChanged.Replace(*this, [](bool isSilent) {
        AudioManager::Instance()->ToggleSe(!isSilent);
        AudioManager::PlayClick();
    });
}

void PopupCanvas::OnConfigButton(bool off, bool noTrigger) {
    // Must be worked out before configCopy is switched below, because IsOpen reads that very
    // state. With `off` false a closed popup opens and an open one closes; with `off` true it ends
    // closed either way.
    const bool opens = !off && !IsOpen();
    ShowButtonsForMode();
    if (opens) configPanel->Get<Button>()->interactable = true;
    configCopy->SetActive(opens);
    // Calls from PopupCanvasCtrl come out of the popup's animation and pass `noTrigger`, so they
    // do not set the animation off again.
    if (!noTrigger) object().Get<Animator>()->SetTrigger(OpenCloseTrigger);
    ShowSwitches();
    MasterManager::Instance()->MenuChange(MenuOpenFlag::ConfigPopup, opens);

    const auto levels = LevelDesignManager::Instance();
    if (opens) {
        const int levelId = GameEnv::Instance()->numLevelId;
        DebugInfo->text = Format("STAGE:name={0}:desc={1}:num={2}", levels->GetLevelName(levelId),
                                 levels->GetLevelDescription(levelId), levels->GetLevelNumber(levelId));
        // The edit menu changes the current level, which a fresh save or a loaded database may not hold.
        cfgPpEdit->interactable = levels->isLevelInit(levelId);
    } else {
        // This branch runs for each call that does not open, even when the popup was closed
        // already, so its steps must bear repeating.
        GameEnv::Instance()->OnButton_Setting(true);
        levels->OnButton_Setting(true);
        PlayerDataManager::Save();
    }
}

void PopupCanvas::ShowButtonsForMode() {
    const auto env = GameEnv::Instance();
    const bool isOnMap = FrontCanvas::Instance()->IsMode(FrontCanvas::Mode::ChapterMapUI);
    // A stage is whatever is neither the map nor the title, so a new front mode counts as a stage
    // here unless it is excluded too.
    const bool inStage = !isOnMap && !FrontCanvas::Instance()->IsMode(FrontCanvas::Mode::Title);
    const bool isTutorial = LevelDesignManager::Instance()->IsLevelGroup(env->numLevelId, LevelData::GroupTutorial);

    txtOption->object().SetActive(!inStage);
    txtPause->object().SetActive(inStage);
    for (const auto& button : {cfgPpRestart, cfgNotify, cfgLanguage}) button->SetActive(false);
    for (const auto& link : {cfgCredit, cfgPpPrivacyPolicy, cfgPpTermofService}) link->SetActive(!inStage);
    cfgPpExit->SetActive(isOnMap);
    // A tutorial stage gets neither way out: this button leaves tutorials out, and the exit button
    // belongs to the map.
    cfgPpRetire->SetActive(inStage && !isTutorial);
    OpenBetaMenu->SetActive(env->isBetaMenu);
}

void PopupCanvas::ShowSwitches() {
    cfgPpMusic->GetToggle()->SetSilently(!AudioManager::Instance()->IsMusic());
    cfgPpSound->GetToggle()->SetSilently(!AudioManager::Instance()->IsSe());
    cfgFacebook->SetOnOff(!FacebookManager::IsLoggedIn());
}

void PopupCanvas::Leave(bool costsStamina) {
    // Without a running puzzle nothing happens, and the popup stays as it is.
    if (!PuzzleMain::Instance()) return;
    PuzzleMain::Instance()->TransitRestart(costsStamina);
    OnConfigButton(true, false);
    AudioManager::Instance()->StopBGM();
}

void PopupCanvas::Retire() {
    if (!PuzzleMain::Instance()) return;
    // Leaving may wait for the heart to break, and a second click in that time would begin it
    // again.
    cfgPpRetire->GetButton()->interactable = false;
    if (heartBreakAnime) return AfterHeartBreak(*heartBreakAnime, [this] { Leave(true); });
    // Without the heart animation there is nothing to wait for, so the event system is stopped
    // here and the stage is left at once.
    AspectManager::Instance()->StopEventSystem();
    Leave(true);
}

void PopupCanvas::SignIn() {
    // Read before the call below, which may change the login state. A user who was signed in needs
    // just the switches refreshed, while a new sign-in has to wait for its answer.
    const bool wasSignedIn = FacebookManager::IsLoggedIn();
    if (!FacebookManager::FacebookLoginLogout()) return;
    if (wasSignedIn) return ShowSwitches();

    AspectManager::Instance()->StopEventSystem();
    fbLoginDisposable = EveryFrame([this] {
        using enum FacebookManager::LastResult;
        const auto answer = FacebookManager::Instance()->lastResult;
        // Canceled and LoginSuccessed are the two answers that end the wait; with others the
        // polling goes on and the event system stays stopped.
        if (answer != Canceled && answer != LoginSuccessed) return;
        ShowSwitches();
        AspectManager::Instance()->StartEventSystem();
        // Comes last because it ends the job whose function is still running, so nothing that uses
        // the capture should follow it.
        fbLoginDisposable.Stop();
    });
}

// Does nothing while no popup is registered.
void PopupCanvasCtrl::PopupCanvasOpen() {
    if (const auto popup = PopupCanvas::Instance()) popup->OnConfigButton(false, true);
}

void PopupCanvasCtrl::PopupCanvasClose() {
    if (const auto popup = PopupCanvas::Instance()) popup->OnConfigButton(true, true);
}

}  // namespace hx
