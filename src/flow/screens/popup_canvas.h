#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "data/debug_menu_change.h"
#include "framework/template_restart.h"

namespace hx {

class Animator;
class Button;
class ButtonDependencies;
class Label;
class OneShotAnimator;
class Slider;
class Toggle;
class ToggleDependencies;

// The options and pause popup, which holds the top flow while it is open. It also carries the terms window, the beta
// options and the developer's buttons.
class PopupCanvas : public TemplateRestart, public IDebugMenuChange, public Registered<PopupCanvas> {
public:
    std::string OpenCloseTrigger = "TrgPopup";
    std::string productUrl;

    Ref<Label> txtOption, txtPause;
    // A toggle that is on means silence.
    Ref<ToggleDependencies> cfgPpMusic, cfgPpSound;
    Ref<ButtonDependencies> cfgNotify, cfgLanguage, cfgCredit, cfgPpPrivacyPolicy, cfgPpTermofService, cfgPpExit,
        cfgPpRetire, cfgPpBack2Play, cfgFacebook, cfgPpRestart;
    Ref<OneShotAnimator> heartBreakAnime;

    Ref<Animator> PrivacyPolicyAndTermofService;
    Ref<Button> TermofServiceAccept, TermofServiceClose;
    Ref<Toggle> TermofServiceCheck;

    Ref<Object> devPopup;
    Ref<Label> DebugInfo;
    Ref<Button> cfgPpEdit;

    Ref<ButtonDependencies> OpenBetaMenu;
    Ref<Object> BetaMenuWindow;
    Ref<Button> CloseBetaMenu, btnAddOneHourLife, btnRestoreDefaultBetaOption;
    Ref<Slider> sldMusicVolume, sldSoundVolume, sldVoiceVolume;
    Ref<Toggle> tglAllMembers, tglUnlockAllLevels, tglCoinDrop;

    void Restart() override;
    void ChangeDebugMenu(bool isDebugMenu) override;

    // Closes the popup with `off`, and otherwise switches it.
    void OnConfigButton(bool off, bool noTrigger);
    bool IsOpen() const { return configCopy && configCopy->IsActiveSelf(); }

    void OnBetaMenuButton(bool off);
    // With `uiVal` the control takes the value too, without reporting it.
    void Set_MusicVolume(float vol, bool uiVal);
    void Set_SoundVolume(float vol, bool uiVal);
    void Set_VoiceVolume(float vol, bool uiVal);
    void Set_AllMembers(bool on, bool uiVal);
    void Set_UnlockAllLevels(bool on, bool uiVal);
    void Set_CoinDrop(bool on, bool uiVal);
    void InitUIValue_BetaOption();
    void RestoreDefault_BetaOption();

    Routine CaptureAndShare();
    static std::string imageName();
    static std::filesystem::path imagePath(const std::string& name);

private:
    void OnCreate() override { Register(); }

    // The handler ends with the click sound.
    void Bind(Ref<Button> button, std::function<void()> handler);
    void BindPlayerButtons();
    void BindDeveloperButtons();
    void BindBetaControls();
    void ShowButtonsForMode();
    void ShowSwitches();
    void Leave(bool costsStamina);
    void Retire();
    void StepToLevel(Ref<Button> button, int levelId);
    void SignIn();

    Ref<Object> configPanel, configCopy;
    Job fbLoginDisposable;
};

// Opens and closes the popup from its own animation.
class PopupCanvasCtrl : public Component {
public:
    void PopupCanvasOpen();
    void PopupCanvasClose();
};

}  // namespace hx
