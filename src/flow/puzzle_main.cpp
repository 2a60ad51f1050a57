/*
 * Drives the game's top state machine and holds the helpers that its routines share. OnStart
 * registers one routine per state and picks the first state, and OnFrame then advances the current
 * routine once a frame. Routines move on by writing the shared state field, and screens write the
 * same field through the Transit calls. Poll joins the two: it waits for a screen's result but
 * gives way when the state is changed from elsewhere.
 */
#include "flow/puzzle_main.h"

#include "data/game_env.h"
#include "data/master_manager.h"
#include "data/player_data_manager.h"
#include "engine/engine.h"
#include "engine/prelude.h"
#include "engine/scene/camera.h"
#include "engine/scene/collider.h"
#include "flow/load_screen.h"
#include "framework/audio_manager.h"
#include "framework/touch.h"

namespace hx {
namespace {

// A curtain that never reports back only delays the flow.
constexpr float curtainTimeOut = 2;

}  // namespace

void PuzzleMain::OnStart() {
    initState([this] { AddStates(); });
    const auto env = GameEnv::Instance();
    env->ShowNavBar(env->isShowNavBar);
    GameEnv::ChangeFps(30);
    // A pending restart request passes over the notice and the title and goes directly back to the
    // level or the map.
    state = env->isRestart ? GameState::RestartBranch : GameState::Attention;
}

void PuzzleMain::AddStates() {
    // In the order of the states' values.
    constexpr Routine (PuzzleMain::* routines[])() = {
        &PuzzleMain::Attention,
        &PuzzleMain::Title,
        &PuzzleMain::TitleTouchBranch,
        &PuzzleMain::Accept,
        &PuzzleMain::RestartBranch,
        &PuzzleMain::ModeSelect,
        &PuzzleMain::StageSelect,
        &PuzzleMain::ChapterMapUI,
        &PuzzleMain::GameSetup,
        &PuzzleMain::StagePreview,
        &PuzzleMain::CreateField,
        &PuzzleMain::CreateFieldWait,
        &PuzzleMain::TutorialStart,
        &PuzzleMain::GameEvent,
        &PuzzleMain::GameStart,
        &PuzzleMain::GameMove,
        &PuzzleMain::Shuffle,
        &PuzzleMain::BlockMove,
        &PuzzleMain::GameResultCheckBeforeWait,
        &PuzzleMain::GameResultCheck,
        &PuzzleMain::LumivexWait,
        &PuzzleMain::GameResult,
        &PuzzleMain::GameResultWait,
        &PuzzleMain::ExtraMove,
        &PuzzleMain::Restart,
        &PuzzleMain::HeartBreak,
        &PuzzleMain::ReturnMap,
        &PuzzleMain::EditStart,
        &PuzzleMain::EditMove,
    };
    // This checks the count alone: EditMove is 28, so 29 routines are needed. Two entries in the
    // wrong order would still compile and run each other's states, so a new state goes in the same
    // place in both lists.
    static_assert(std::size(routines) == size_t(GameState::EditMove) + 1);
    for (const GameState each : EnumValues<GameState>()) {
        addState(each, [this, routine = routines[int(each)]] { return (this->*routine)(); });
    }
}

void PuzzleMain::OnFrame() {
    // An open menu stops the frame counter along with the states, while the readout is still
    // printed.
    if (!MasterManager::Instance()->isMenuOpen(MenuOpenFlag::All)) {
        ++gameCounter;
        updateState(state);
    }
    readout.Print(EnumName(stateState), stateTimeWait, EnumName(state));
}

void PuzzleMain::OnDestroy() {
    // The audio manager may be gone already when everything is torn down.
    if (const auto audio = AudioManager::Instance()) audio->StopJingle();
}

void PuzzleMain::TransitRestartTo(int levelId) {
    GameEnv::Instance()->SetLevelId(levelId, false);
    state = GameState::Restart;
}

void PuzzleMain::TransitRestart(bool decStamina) {
    if (decStamina) {
        BreakStreak();
    } else {
        // CreateField takes one stamina at the start of each play, and the one given here pays for
        // it in advance.
        PlayerDataManager::Instance()->AddStamina(1);
        PlayerDataManager::Save();
    }
    state = GameState::Restart;
}

void PuzzleMain::TransitRetireToMap() {
    BreakStreak();
    state = GameState::ReturnMap;
}

void PuzzleMain::BreakStreak() {
    PlayerDataManager::Instance()->playerData.continuousNewLevelClearCount = 0;
    PlayerDataManager::Save();
}

Routine PuzzleMain::CloseCurtain() {
    LoadScreen::ToLoading();
    co_yield WaitWithCondition{curtainTimeOut, LoadScreen::IsLoadScreenLoadingLoop};
}

Routine PuzzleMain::OpenCurtain() {
    LoadScreen::FromLoading();
    co_yield WaitWithCondition{curtainTimeOut, LoadScreen::CheckStartLoop};
}

// A developer can ask for a transit over any screen, whose result would then never come.
Routine PuzzleMain::Poll(std::function<bool()> hasResult) {
    const GameState polling = state;
    do {
        // Each round lasts at most a second. isWaitSkip tells a condition that was met from a
        // round that ran out, so a timeout only starts the next round.
        co_yield WaitWithCondition{1, [&] { return state != polling || hasResult(); }};
        // Yielding the new state drops the waiting routine too, so the code after its co_await
        // never runs with a missing result or overwrites the requested state.
        if (state != polling) co_yield state;
    } while (!isWaitSkip);
}

void PuzzleMain::CheckPauseKey() {
    if (Input::Current().WentDown(Key::P) && GameEnv::Instance()->isDebugMenu) Engine::Current().isPaused = true;
}

PuzzleMain::Hits PuzzleMain::HitsUnderFinger() {
    Hits hits{Camera::Main()->ScreenToWorld(Qento::Touch::PointRaw().Direct)};
    for (const auto& hit : Collider::At(hits.point)) {
        // The count covers everything under the point, whatever its tag. A finger on the field
        // where two blocks overlap gives a count of 3, inField true and two blocks.
        ++hits.count;
        hits.inField |= hit->tag == "Field";
        if (hit->tag == "Block") hits.blocks.push_back(hit);
    }
    return hits;
}

}  // namespace hx
