/*
 * Waits on the title screen for a start or a developer choice, and queues inputs for hidden
 * sequences meanwhile. Restart goes back to Init; the next frame moves to Select, where keys are
 * read each frame. A choice sets the result and moves to Idle, which stops that reading. The
 * config button feeds a cancel into the same queue, so sequences can be entered with it too.
 */
#include "flow/screens/title_canvas.h"

#include <algorithm>

#include "data/game_env.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "framework/audio_manager.h"
#include "framework/debug.h"

namespace hx {
namespace {

using enum Qento::Ctrl::Trg;

// The longest sequence has 20 codes, so up to 11 stray inputs can sit among them before its first
// code is pushed out.
constexpr size_t commandLimit = 31;

}  // namespace

const std::array<TitleCanvas::Trg, 16> TitleCanvas::orvelCommand{
    TrgUp, TrgRight, TrgDown, TrgLeft,  TrgUp,    TrgRight,  TrgDown,  TrgLeft,
    TrgUp, TrgLeft,  TrgDown, TrgRight, TrgEnter, TrgCancel, TrgEnter, TrgCancel};
const std::array<TitleCanvas::Trg, 20> TitleCanvas::betaCommand{
    TrgLeft, TrgLeft, TrgLeft,  TrgRight, TrgRight,  TrgRight,  TrgUp,    TrgDown,  TrgUp,    TrgDown,
    TrgLeft, TrgUp,   TrgRight, TrgDown,  TrgCancel, TrgCancel, TrgEnter, TrgEnter, TrgEnter, TrgEnter};

void TitleCanvas::Restart() {
    titlephase = TitlePhase::Init;
    result.reset();
    GameEnv::Instance()->AddDebugMenuListener(this);
    InitCommand();
}

void TitleCanvas::ChangeDebugMenu(bool isDebugMenu) { GoDevelopButton->object().SetActive(isDebugMenu); }

void TitleCanvas::OnFrame() {
    if (titlephase == TitlePhase::Init) {
        // The bindings outlive a restart, so they are made in the first pass only.
        if (!std::exchange(isTitleInit, true)) BindButtons();
        titlephase = TitlePhase::Select;
    } else if (titlephase == TitlePhase::Select) {
        Qento::Debug::Dlog("TITLE_LOGO:{0}", targetName);
        QueueKeys();
    }
}

void TitleCanvas::BindButtons() {
    GoDevelopButton->onClick.Listen(*this, [this] {
        AudioManager::PlayClick();
        Choose(TitleResult::GoDevelop);
    });
    ConfigButton->onClick.Replace(*this, [this] {
        PlayOneShot(Sound::ウィンドウオープン音);
        AddCommand(TrgCancel);
    });
    EnterButton->onClick.Replace(*this, [this] {
        Choose(TitleResult::TouchScreen);
        PlayOneShot(Sound::タイトルコール音);
        PlayOneShotVoice(Sound::タイトルコール音声);
    });
}

void TitleCanvas::Choose(TitleResult choice) {
    result = choice;
    titlephase = TitlePhase::Idle;
}

void TitleCanvas::QueueKeys() {
    // AddCommand takes one code a frame, so this order decides between keys that arrive together:
    // left and up in the same frame queue only TrgLeft.
    for (const Trg key : {TrgLeft, TrgRight, TrgDown, TrgUp, TrgCancel, TrgEnter}) {
        if (Qento::Ctrl::IsEdge(key)) AddCommand(key);
    }
}

void TitleCanvas::AddCommand(Trg trg) {
    InitCommand();
    // The exchange notes this frame and gives back the one noted before; if they are equal, a code
    // was already taken and this one is dropped.
    if (std::exchange(preFrame, Time::Frame()) == Time::Frame()) return;
    command->push_back(trg);
    if (command->size() > commandLimit) command->pop_front();
}

void TitleCanvas::InitCommand() {
    if (!command) command.emplace();
}

bool TitleCanvas::isCheckCommand(std::span<const Trg> chkCmd) {
    if (!command) return false;
    auto at = command->begin();
    for (const Trg code : chkCmd) {
        // Each search starts behind the last match, so order counts but gaps do not. A queue of
        // up, left, right matches up, right but not right, up. A failed check leaves the queue
        // whole, so the player can still complete the sequence.
        at = std::find(at, command->end(), code);
        if (at == command->end()) return false;
        ++at;
    }
    command->clear();
    PlayOneShot(Sound::成功ジングル);
    return true;
}

}  // namespace hx
