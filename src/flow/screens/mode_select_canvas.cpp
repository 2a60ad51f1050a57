/*
 * Runs a menu whose buttons either leave a result to be read from outside or act on the spot.
 * Restart empties the result and returns to Init; the next frame makes sure the buttons are bound
 * and moves on to SelectWait. A choice stores its result and sets the phase to Idle, while the
 * save and load buttons leave both untouched.
 */
#include "flow/screens/mode_select_canvas.h"

#include "data/game_env.h"
#include "data/master_manager.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/audio_manager.h"

namespace hx {
namespace {

constexpr float rebootDelay = 1;

}  // namespace

void ModeSelectCanvas::Restart() {
    msphase = ModeSelectPhase::Init;
    result.reset();
}

void ModeSelectCanvas::OnFrame() {
    if (msphase != ModeSelectPhase::Init) return;
    // std::exchange sets the flag and returns its old value, so a later Restart passes through
    // Init again without binding the buttons a second time.
    if (!std::exchange(isMsInit, true)) BindButtons();
    msphase = ModeSelectPhase::SelectWait;
}

void ModeSelectCanvas::BindButtons() {
    using enum ModeSelectResult;
    const std::pair<const char*, ModeSelectResult> choices[] = {{"StageSelect", GoStageSelect},
                                                                {"ModeSelectText/GoChapterMap", GoChapterMap},
                                                                {"ModeSelectText/Cancel", Cancel},
                                                                {"StageEdit/New", GoStageEditNew},
                                                                {"StageEdit/Last", GoStageEditLast}};
    for (const auto& [path, choice] : choices) Bind(path, [this, choice] { Choose(choice); });
    Bind("LocalLoadSave/Save", [this] { SaveLocal(); });
    Bind("LocalLoadSave/Load", [this] { LoadLocal(); });
    Bind("LoadSave/Save", [] {
        Log::Info("SaveButton - Start");
        AudioManager::PlayClick();
        Log::Info("SaveButton - Done");
    });
    Bind("LoadSave/Load", [] {
        Log::Info("Click Load Btn");
        AudioManager::PlayClick();
    });
}

// The path starts at this canvas's object, so renaming a node in the scene means changing its
// string in BindButtons too.
void ModeSelectCanvas::Bind(std::string_view path, std::function<void()> action) {
    Node(object()).Find(path).Get<Button>().onClick.Listen(*this, std::move(action));
}

void ModeSelectCanvas::Choose(ModeSelectResult choice) {
    PlayOneShot(choice == ModeSelectResult::Cancel ? Sound::キャンセル音 : Sound::クリック音);
    // The phase is not checked here, so if a second choice comes before the next Restart, the
    // later one stands.
    result = choice;
    msphase = ModeSelectPhase::Idle;
}

void ModeSelectCanvas::SaveLocal() {
    AudioManager::PlayClick();
    ShowMessage(MasterManager::Instance()->SaveMasterDataToLocal() ? "セーブしました" : "セーブ失敗");
}

void ModeSelectCanvas::LoadLocal() {
    AudioManager::PlayClick();
    // A failed load ends here with its message; the reboot is scheduled only after a successful
    // one.
    if (!MasterManager::Instance()->LoadMasterDataFromLocal()) return ShowMessage("ロード失敗");
    ShowMessage("ロード成功\n再起動します");
    // The timer is the environment's, since the reboot is due even when this menu is left meanwhile.
    GameEnv::Instance()->After(rebootDelay, [] { GameEnv::Instance()->OnRebootButton(); });
}

// The messages are the developer's own and read the same in every language.
void ModeSelectCanvas::ShowMessage(std::string text) {
    Node(object()).Find("Panel/Text").Get<Label>().text = std::move(text);
}

}  // namespace hx
