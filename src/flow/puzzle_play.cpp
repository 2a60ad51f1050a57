/*
 * Carries a stage from its setup through the moves of the player. The level is prepared and
 * previewed, the field is built behind the curtain, and play then alternates between two states:
 * BlockMove waits for the board to settle and judges it, and GameMove takes the finger's input.
 * Shuffles and talks are detours that return to BlockMove, so the board is judged again after each
 * of them. A verdict there ends the loop and hands over to the result states.
 */
#include <algorithm>

#include "board/block_ctrl.h"
#include "board/unit_ctrl.h"
#include "data/achievement_manager.h"
#include "data/game_env.h"
#include "data/level_design_manager.h"
#include "data/master_manager.h"
#include "data/player_data_manager.h"
#include "engine/prelude.h"
#include "flow/front_canvas.h"
#include "flow/puzzle_main.h"
#include "flow/screens/hud_canvas.h"
#include "flow/screens/popup_canvas.h"
#include "framework/audio_manager.h"
#include "framework/common_effects.h"
#include "framework/ctrl.h"
#include "framework/debug.h"
#include "framework/sound.h"
#include "framework/touch.h"
#include "skills/skill.h"
#include "stage/deck_manager.h"
#include "stage/stage_manager.h"
#include "stage/status_manager.h"

namespace hx {
namespace {

using Mode = FrontCanvas::Mode;

void PlayGameMusic() {
    AudioManager::Instance()->ChangeBGM_Game();
    AudioManager::Instance()->PlayBGM();
}

// A banner or a talk ends its own mode when its animation is over.
Routine WaitForEndOf(Mode mode) {
    while (FrontCanvas::Instance()->IsMode(mode)) co_yield nextFrame;
}

Ref<BlockCtrl> NearestBlock(const std::vector<Ref<Object>>& candidates, Vec2 point) {
    const auto nearest = std::ranges::min_element(
        candidates, {}, [point](const Ref<Object>& block) { return glm::distance(block->WorldPosition(), point); });
    // No candidates means no block, and the caller must be ready for null.
    return nearest == candidates.end() ? nullptr : (*nearest)->Get<BlockCtrl>();
}

}  // namespace

// The level must exist, because its goals are dereferenced without a test. The stage gets the
// level id first, and the deck is prepared before it is filled with the level's colour rates.
void PuzzleMain::GameSetup_Core() {
    const int levelId = GameEnv::Instance()->numLevelId;
    const auto levels = LevelDesignManager::Instance();
    const auto stage = StageManager::Instance();
    stage->SetLevelId(levelId);
    DeckManager::Instance()->PrepareDeck();
    DeckManager::Instance()->InitDeck(levels->GetLevelColorRateArray(levelId), levelId);
    stage->SubmitNorma(*levels->GetLevelNorma(levelId), levelId);
    stage->TransitPrepareField();
}

Routine PuzzleMain::GameSetup() {
    const auto front = FrontCanvas::Instance();
    const int levelId = GameEnv::Instance()->numLevelId;
    // A database that a developer has loaded need not have the tutorial, or the level that was played last.
    if (!LevelDesignManager::Instance()->isLevelInit(levelId)) {
        Log::Warning("There is no level {0} to set up", levelId);
        state = GameState::ChapterMap;
        co_return;
    }
    // Reading the flag also clears it. When the player picked the stage on the map, the map is
    // already visible and the preview is opening. On other ways in, such as a restart or the first
    // tutorial level, the map has to be shown, the curtain opened and the preview triggered from
    // here.
    if (!std::exchange(stagePreviewFromUI, false)) {
        front->SetChapterCanvas(LevelDesignManager::Instance()->GetLevelChapterCanvas(levelId));
        front->ChangeTo(Mode::ChapterMapUI);
        front->FadeInFromFadeColor(white, 0.1f);
        co_await OpenCurtain();
        Log::Info("LoadFinish");
        front->SetTriggerOpenStagePreview();
    }
    GameSetup_Core();
    front->SetupStagePreviewWindow(levelId);
    state = GameState::StagePreview;
}

Routine PuzzleMain::StagePreview() {
    GameEnv::ChangeFps(30);
    // The map's own routine waits for the player's answer to the preview, so this state only
    // passes control back to it.
    co_yield GameState::ChapterMap;
}

Routine PuzzleMain::CreateField() {
    co_await CloseCurtain();
    // The cost is saved before the field is built, so a play that is broken off stays paid for.
    // RecordClear gives the stamina back after a clear.
    PlayerDataManager::Instance()->DecStamina(1);
    PlayerDataManager::Save();
    FrontCanvas::Instance()->ChangeTo(Mode::CreateField);
    co_yield nextFrame;

    StageManager::Instance()->PrepareMatchAnime();
    PlayGameMusic();
    StageManager::Instance()->TransitCreateField();
    state = GameState::CreateFieldWait;
}

Routine PuzzleMain::CreateFieldWait() {
    constexpr int currentLevel = 0;
    const auto stage = StageManager::Instance();
    // At least one frame passes before the first check, and the goals are read only after the
    // stage reports them as checked.
    do {
        co_yield nextFrame;
    } while (!stage->IsCheckedNorma(currentLevel));

    const auto env = GameEnv::Instance();
    const auto status = StatusManager::Instance();
    status->SetLevelNorma(stage->GetCheckedNorma(env->numLevelId));
    status->SetScore(0);
    HUDCanvas::Instance()->ResetLSkills();
    HUDCanvas::Instance()->ResetISkills();
    status->InitGameEvent(env->numLevelId);
    // The goals, score, skills and events are all reset before this, so the player never sees the
    // values of the previous play.
    co_await OpenCurtain();
    state = env->IsEditing() ? GameState::EditStart : GameState::GameStart;
}

Routine PuzzleMain::TutorialStart() {
    const auto front = FrontCanvas::Instance();
    GameEnv::ChangeFps(30);
    front->ChangeTo(Mode::TutorialStart);
    co_await Poll([front] { return front->GetTutorialResult().has_value(); });
    state = GameState::GameStart;
}

Routine PuzzleMain::GameEvent() {
    const auto front = FrontCanvas::Instance();
    GameEnv::ChangeFps(30);
    // A talk that is still on its way out would be restarted, and then removed by its own closing.
    co_await WaitForEndOf(Mode::GameEvent);
    front->ChangeTo(Mode::GameEvent);
    HUDCanvas::Instance()->DisableConfigButton();
    co_await Poll([front] { return front->GetGameEventResult().has_value(); });
    // BlockMove checks the events again, so several talks that are due can follow one another.
    state = GameState::BlockMove;
}

Routine PuzzleMain::GameStart() {
    // A level may leave out the start banner. The steps below are needed in both cases.
    if (!LevelDesignManager::Instance()->GetLevelSkipStageStart(GameEnv::Instance()->numLevelId)) {
        GameEnv::ChangeFps(30);
        FrontCanvas::Instance()->ChangeTo(Mode::StageStart);
        co_await WaitForEndOf(Mode::StageStart);
    }
    FrontCanvas::Instance()->ChangeTo(Mode::None);
    AchievementManager::Instance()->StartStockRequire();
    StageManager::Instance()->InPlay();
    StatusManager::Instance()->UpdateGameEvent(GameEventTrigger::Type::レベルがスタートした, 1);
    HUDCanvas::Instance()->DisableConfigButton();
    // Play begins in BlockMove rather than GameMove, so a talk set off by the level start is found
    // there before the player can touch anything.
    state = GameState::BlockMove;
}

Routine PuzzleMain::GameMove() {
    GameEnv::ChangeFps(20);
    CheckPauseKey();
    // One branch is taken per run, and the order matters: input is looked at only when no block is
    // still moving and no shuffle is due.
    if (Qento::Ctrl::FreeCancel()) {
        PopupCanvas::Instance()->OnConfigButton(false, false);
    } else if (StageManager::Instance()->WaitForBlockFix()) {
        HUDCanvas::Instance()->DisableConfigButton();
        state = GameState::BlockMove;
        co_yield state;
    } else if (MasterManager::Instance()->CheckShuffle(true)) {
        state = GameState::Shuffle;
    } else if (Qento::Touch::IsTouching()) {
        DispatchTouch();
    } else {
        // The stage is told about runs without a finger as well, not just about touches.
        StageManager::Instance()->NotTouch();
    }
}

void PuzzleMain::DispatchTouch() {
    const Hits hits = HitsUnderFinger();
    const Ref<BlockCtrl> block = NearestBlock(hits.blocks, hits.point);
    // Block, unit and skill may each be null, for instance when the finger is between blocks.
    const Ref<UnitCtrl> unit = block ? block->GetAttachUnit() : nullptr;
    const Ref<Skill> skill = HUDCanvas::Instance()->GetClickedSkill();
    const Block::IVector2 mapPos = Block::r2m(hits.point.x, hits.point.y);
    Qento::Debug::Dlog("hits:{0}, inField:{1}, block:{2}, unit:{3}, mapPos:{4}", hits.count, hits.inField, block, unit,
                       mapPos);

    // A finger that comes down beside the board gets its kind when it slides onto a block.
    const bool isStateEdge = gameMoveState == GameMoveState::Idle && (skill || (block && !block->isFringe));
    // The kind of touch is fixed once and holds until BlockMove sets it back to Idle. A finger
    // that starts in a gap leaves it Idle; on reaching a block it becomes BlockTouch and
    // isStateEdge is true for that one call; in the next run it is no longer Idle, so the edge is
    // false. A skill takes precedence over a block.
    if (isStateEdge) gameMoveState = skill ? GameMoveState::UnitTouch : GameMoveState::BlockTouch;

    StageManager::Instance()->TransitSameTouch(block, unit, skill, hits.inField, mapPos, Qento::Touch::IsTouchEnter(),
                                               Qento::Touch::IsTouchExit(), isStateEdge, gameMoveState);
    if (Qento::Touch::IsTouchExit()) Qento::Touch::Instance()->DebugDumpLastState();
}

Routine PuzzleMain::Shuffle() {
    const auto stage = StageManager::Instance();
    StatusManager::Instance()->IncContinuousShuffleCount();
    GameEnv::ChangeFps(60);
    co_yield stage->commonEffects->beforeShuffleWait;

    stage->TransitShuffleBlocks();
    FrontCanvas::Instance()->ChangeTo(Mode::Shuffle);
    PlayOneShotVoice(Sound::シャッフル時音声);
    PlayOneShot(Sound::シャッフル音);
    co_await WaitForEndOf(Mode::Shuffle);
    HUDCanvas::Instance()->DisableConfigButton();
    // The shuffled blocks may still be moving when the banner ends, and BlockMove waits for them.
    state = GameState::BlockMove;
}

Routine PuzzleMain::BlockMove() {
    GameEnv::ChangeFps(60);
    CheckPauseKey();
    // Ending without a new state makes this routine run again, so the test repeats until the
    // blocks are at rest.
    if (!StageManager::Instance()->IsBlockFixed()) co_return;

    const auto status = StatusManager::Instance();
    const StatusCheckResult verdict = status->CheckStatus();
    // Raised before the events are checked, so a talk tied to meeting the goals plays ahead of the
    // result.
    if (verdict == StatusCheckResult::Sucess) status->UpdateGameEvent(GameEventTrigger::Type::ノルマを満たした, 1);
    // This leaves the routine and drops the verdict. It is worked out afresh when the talk leads
    // back here.
    if (status->CheckGameEvents()) co_yield GameState::GameEvent;

    if (verdict != StatusCheckResult::None) {
        Log::Info("StatusCheckResult is not None. effectStatus:{0}", status->DumpAnimePlayingStatus());
        state = GameState::GameResultCheckBeforeWait;
        co_return;
    }
    // A mode skill that is active keeps the music that is playing.
    if (!StageManager::Instance()->IsActivatedModeSkill()) PlayGameMusic();
    // Opens the way for the next touch to get a kind of its own.
    gameMoveState = GameMoveState::Idle;
    HUDCanvas::Instance()->EnableConfigButton(false);
    state = GameState::GameMove;
}

}  // namespace hx
