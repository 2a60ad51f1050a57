/*
 * Runs the beta options of the popup. BindBetaControls connects the controls and loads the stored
 * volumes into them. Each volume setter then passes its value to the audio manager, the option
 * data and the slider's text, whether the change came from the slider or from the stored data.
 * Hiding the menu saves the player data.
 */
#include "data/player_data_manager.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "flow/screens/popup_canvas.h"
#include "framework/audio_manager.h"
#include "framework/button_dependencies.h"

namespace hx {
namespace {

constexpr int secondsInAnHour = 3600;

// Returns a reference, so an assignment through it changes the player data itself.
BetaOptionData& Options() { return PlayerDataManager::Instance()->betaOptionData; }

void ShowVolume(Slider& slider, float vol, bool movesSlider) {
    Node(slider.object()).Find("Text").Get<Label>().text = Format("{0:0.00}", vol);
    // A reported move would call the volume setter again from its own slider's handler.
    if (movesSlider) slider.SetSilently(vol);
}

}  // namespace

void PopupCanvas::BindBetaControls() {
    Bind(OpenBetaMenu->GetButton(), [this] { OnBetaMenuButton(false); });
    Bind(CloseBetaMenu, [this] { OnBetaMenuButton(true); });
    InitUIValue_BetaOption();
    // The false says that the change comes from the slider, which already stands at the new value,
    // so only its text needs refreshing.
    sldMusicVolume->onValueChanged.Replace(*this, [this](float vol) { Set_MusicVolume(vol, false); });
    sldSoundVolume->onValueChanged.Replace(*this, [this](float vol) { Set_SoundVolume(vol, false); });
    sldVoiceVolume->onValueChanged.Replace(*this, [this](float vol) { Set_VoiceVolume(vol, false); });
    for (const auto& toggle : {tglAllMembers, tglUnlockAllLevels, tglCoinDrop}) {
        toggle->onValueChanged.Replace(*this, [](bool) { AudioManager::PlayClick(); });
    }
    Bind(btnAddOneHourLife, [] { PlayerDataManager::Instance()->StartStaminaInfinityTimer(secondsInAnHour); });
    Bind(btnRestoreDefaultBetaOption, [this] { RestoreDefault_BetaOption(); });
}

void PopupCanvas::OnBetaMenuButton(bool off) {
    // With `off` false this is a switch: a visible menu hides and a hidden one shows. With `off`
    // true the menu ends hidden in either case, and the data is saved again even if it was hidden
    // before.
    const bool hides = off || BetaMenuWindow->IsActiveSelf();
    Log::Info("OnBetaMenuButton: off:{0}, disable:{1}", off, hides);
    BetaMenuWindow->SetActive(!hides);
    CloseBetaMenu->object().SetActive(!hides);
    if (hides) PlayerDataManager::Save();
}

void PopupCanvas::Set_MusicVolume(float vol, bool uiVal) {
    AudioManager::Instance()->SetMusicVolume(vol);
    Options().fMusicVolume = vol;
    ShowVolume(*sldMusicVolume, vol, uiVal);
}

void PopupCanvas::Set_SoundVolume(float vol, bool uiVal) {
    AudioManager::Instance()->SetSoundVolume(vol);
    Options().fSoundVolume = vol;
    ShowVolume(*sldSoundVolume, vol, uiVal);
}

void PopupCanvas::Set_VoiceVolume(float vol, bool uiVal) {
    AudioManager::Instance()->SetVoiceVolume(vol);
    Options().fVoiceVolume = vol;
    ShowVolume(*sldVoiceVolume, vol, uiVal);
}

void PopupCanvas::Set_AllMembers(bool on, bool uiVal) {
    if (uiVal) tglAllMembers->SetSilently(on);
}

void PopupCanvas::Set_UnlockAllLevels(bool on, bool uiVal) {
    if (uiVal) tglUnlockAllLevels->SetSilently(on);
}

void PopupCanvas::Set_CoinDrop(bool on, bool uiVal) {
    if (uiVal) tglCoinDrop->SetSilently(on);
}

// Going through the setters applies the stored volumes to the audio manager as well as showing
// them. Writing them back to the option data on the way changes nothing.
void PopupCanvas::InitUIValue_BetaOption() {
    Set_MusicVolume(Options().fMusicVolume, true);
    Set_SoundVolume(Options().fSoundVolume, true);
    Set_VoiceVolume(Options().fVoiceVolume, true);
    Set_AllMembers(false, true);
    Set_UnlockAllLevels(false, true);
    Set_CoinDrop(false, true);
}

void PopupCanvas::RestoreDefault_BetaOption() {
    // The defaults must be in the option data before InitUIValue_BetaOption reads it, or the old
    // volumes would be applied once more.
    PlayerDataManager::Instance()->RestoreDefault_BetaOptionData();
    InitUIValue_BetaOption();
}

}  // namespace hx
