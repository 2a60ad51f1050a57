/*
 * Leads the player through the screens before play: notice, title, terms, mode and level choice,
 * and the chapter map. Most routines switch FrontCanvas to a mode, wait in Poll until that canvas
 * has a result, and turn the result into the next state. Paths into a stage first settle the level
 * id and the edit flag in GameEnv, because GameSetup reads the level from there. The curtain is
 * closed before a heavy change and opened again by the state that follows.
 */
#include "data/achievement_controller.h"
#include "data/achievement_manager.h"
#include "data/game_env.h"
#include "data/level_design_manager.h"
#include "data/player_data_manager.h"
#include "engine/anim/animator.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "flow/front_canvas.h"
#include "flow/puzzle_main.h"
#include "flow/screens/popup_canvas.h"
#include "framework/audio_manager.h"
#include "framework/touch.h"
#include "stage/stage_manager.h"

namespace hx {
namespace {

using Mode = FrontCanvas::Mode;

constexpr int firstEditorLevelId = 100;

void PlayTitleMusic() {
    AudioManager::Instance()->ChangeBGM_Title();
    AudioManager::Instance()->PlayBGM();
}

int UnlockFirstTutorialLevel() {
    const auto levels = LevelDesignManager::Instance();
    const int levelId = levels->GetFirstLevelIdInGroup(LevelData::GroupTutorial);
    PlayerDataManager::Instance()->UnlockLevel(levels->GetLevelGuid(levelId));
    return levelId;
}

// The save may name a level that is gone, such as one that was made in the editor and never stored.
int LevelWherePlayerLeftOff() {
    const auto levels = LevelDesignManager::Instance();
    const PlayerData& save = PlayerDataManager::Instance()->playerData;
    // GetLevelId gives 0 for a level that is not found, which fails the test and moves on to the
    // next choice: last unlocked, last cleared, then the first tutorial level.
    if (const int levelId = levels->GetLevelId(save.lastUnlockLevel)) return levelId;
    Log::Info("last unlock level not found, use last clear level");
    if (const int levelId = levels->GetLevelId(save.lastClearLevel)) return levelId;
    Log::Info("last unkick/clear level not found, start tutorial");
    return UnlockFirstTutorialLevel();
}

// The map shows the chapter of the current level, and a developer can come from the title without one.
void EnsureCurrentLevel() {
    const auto env = GameEnv::Instance();
    if (!LevelDesignManager::Instance()->GetLevelData(env->numLevelId))
        env->SetLevelId(LevelWherePlayerLeftOff(), false);
}

void ShowVersionAndUser(bool isShown) {
    FrontCanvas::Instance()->AppVersion->object().SetActive(isShown);
    FrontCanvas::Instance()->UserId->object().SetActive(isShown);
}

}  // namespace

Routine PuzzleMain::Attention() {
    const auto front = FrontCanvas::Instance();
    // Lifting the finger ends such a wait early, and isWaitSkip then tells the code below that it
    // happened.
    const auto untilRelease = [](float seconds) { return WaitWithCondition{seconds, Qento::Touch::IsTouchExit}; };

    front->ChangeTo(Mode::Attention);
    front->FadeInFromFadeColor(white, 1);
    co_yield untilRelease(1);
    // Untouched, the notice takes 1 + 2 + 1 = 4 seconds: fade in, hold, fade out. A tap during the
    // fade in skips both the hold and the fade out, since isWaitSkip stays set for the second
    // test.
    if (!isWaitSkip) co_yield untilRelease(2);
    if (!isWaitSkip) {
        front->FadeOutToFadeColor(white, 1);
        co_yield untilRelease(1);
    }
    state = GameState::Title;
    if (isWaitSkip) co_yield state;
}

Routine PuzzleMain::Title() {
    const auto front = FrontCanvas::Instance();
    GameEnv::ChangeFps(20);
    front->ChangeTo(Mode::Title);
    front->FadeInFromFadeColor(white, 1.3f);
    PlayTitleMusic();

    // The result is read only after Poll has seen it, so the comparison below never meets an empty
    // one.
    co_await Poll([front] { return front->GetTitleResult().has_value(); });
    const bool develops = front->GetTitleResult() == TitleCanvas::TitleResult::GoDevelop;
    state = develops ? GameState::ModeSelect : GameState::TitleTouchBranch;
}

Routine PuzzleMain::TitleTouchBranch() {
    const auto player = PlayerDataManager::Instance();
    const auto env = GameEnv::Instance();
    // Yielding a state leaves the routine, so no level is chosen before the terms are accepted.
    // Accept leads back to this state, where the test then passes.
    if (!player->IsAccept()) co_yield GameState::Accept;

    if (player->playerData.tutorialClear) {
        env->SetLevelId(LevelWherePlayerLeftOff(), false);
        state = GameState::ChapterMap;
    } else {
        // Until the tutorial is cleared, each start from the title goes straight to its first
        // level and passes over the map.
        env->SetLevelId(UnlockFirstTutorialLevel(), false);
        env->isEditMode = false;
        state = GameState::GameSetup;
    }
    co_await CloseCurtain();
    player->UpdateChapterClearInfo();
}

Routine PuzzleMain::Accept() {
    const auto popup = PopupCanvas::Instance();
    popup->PrivacyPolicyAndTermofService->SetTrigger("TrgWindow");

    // The listeners stay on the buttons after this routine is gone, so they share the flags rather than point into it.
    struct Answer {
        bool isAccepted = false;
        bool isClosed = false;
    };
    const auto answer = std::make_shared<Answer>();
    // The state can be entered again after a close, so the listener of the earlier visit is taken
    // off first. Otherwise it would stay beside the new one and write to flags that nobody reads
    // any more.
    popup->TermofServiceAccept->onClick.Remove(*this);
    popup->TermofServiceAccept->onClick.Listen(*this, [answer] { answer->isAccepted = true; });
    // The close button is optional. Without it, only acceptance ends the wait below.
    if (popup->TermofServiceClose) {
        popup->TermofServiceClose->onClick.Remove(*this);
        popup->TermofServiceClose->onClick.Listen(*this, [answer] { answer->isClosed = true; });
    }
    ShowVersionAndUser(false);

    // The press on accept is remembered while the box is read afresh at each check, so the player
    // may tick the box before or after pressing.
    co_await Poll(
        [popup, answer] { return answer->isClosed || (answer->isAccepted && popup->TermofServiceCheck->isOn()); });
    // Closing wins when both flags are set, and nothing has been saved by then.
    if (answer->isClosed) co_yield GameState::Title;

    PlayerDataManager::Instance()->SetAccept();
    PlayerDataManager::Save();
    ShowVersionAndUser(true);
    state = GameState::TitleTouchBranch;
}

Routine PuzzleMain::RestartBranch() {
    const auto env = GameEnv::Instance();
    // The request is cleared as it is read, so it serves for one restart only.
    if (!std::exchange(env->isRestart, false)) co_return;

    // While editing, the restart goes on with the level that CreateLevelData returns, whose id
    // need not be the old one.
    if (env->isEditMode) env->SetLevelId(LevelDesignManager::Instance()->CreateLevelData(env->numLevelId, true), false);
    state = env->isGoMap ? GameState::ChapterMap : GameState::GameSetup;
    co_yield state;
}

Routine PuzzleMain::ModeSelect() {
    using enum ModeSelectCanvas::ModeSelectResult;
    const auto front = FrontCanvas::Instance();
    GameEnv::ChangeFps(30);
    front->ChangeTo(Mode::ModeSelect);

    co_await Poll([front] { return front->GetModeSelectResult().has_value(); });
    // Poll comes back only with a result, so the fallback to Cancel merely gives the switch a
    // plain value.
    switch (front->GetModeSelectResult().value_or(Cancel)) {
        case GoStageSelect: state = GameState::StageSelect; break;
        case GoStageEditNew: co_await StartEditing(true); break;
        case GoStageEditLast: co_await StartEditing(false); break;
        case GoChapterMap: state = GameState::ChapterMap; break;
        case Cancel: state = GameState::Title; break;
    }
}

Routine PuzzleMain::StartEditing(bool isNew) {
    const auto env = GameEnv::Instance();
    const auto levels = LevelDesignManager::Instance();
    FrontCanvas::Instance()->ChangeTo(Mode::None);
    // Going on with the last level needs an id. When none is set, 0 becomes 100, and
    // CreateLevelData(100, true) then supplies the level to edit.
    if (!isNew && env->numLevelId == 0) env->SetLevelId(firstEditorLevelId, false);

    const int levelId = isNew ? levels->CreateNewLevelData() : levels->CreateLevelData(env->numLevelId, true);
    // The id is stored again because both calls above may return another one than GameEnv holds,
    // and GameSetup works from GameEnv.
    env->SetLevelId(levelId, false);
    env->isEditMode = true;
    env->isTestPlayMode = false;
    Log::Info("{0}:{1}", levelId, levels->GetLevelName(levelId));
    co_await CloseCurtain();
    state = GameState::GameSetup;
}

Routine PuzzleMain::StageSelect() {
    const auto front = FrontCanvas::Instance();
    GameEnv::ChangeFps(30);
    front->ChangeTo(Mode::StageSelect);

    co_await Poll([front] { return front->GetStageSelectResult().has_value(); });
    // Cancelling goes back without touching the curtain or the edit flag. With any other result
    // the level id in GameEnv is taken as it stands, for this routine does not set it.
    if (front->GetStageSelectResult() == StageSelectCanvas::StageSelectResult::Canceled) {
        state = GameState::ModeSelect;
        co_return;
    }
    GameEnv::Instance()->isEditMode = false;
    co_await CloseCurtain();
    state = GameState::GameSetup;
}

Routine PuzzleMain::ChapterMapUI() {
    using enum ChapterMapUICanvas::ChapterMapUIResult;
    const auto front = FrontCanvas::Instance();
    const auto env = GameEnv::Instance();
    GameEnv::ChangeFps(30);
    PlayTitleMusic();
    // This must come before the chapter canvas is looked up, which needs a level that exists.
    EnsureCurrentLevel();
    front->SetChapterCanvas(LevelDesignManager::Instance()->GetLevelChapterCanvas(env->numLevelId));
    // Read before ChangeTo, after which the answer would be yes every time. StagePreview returns
    // here with the map already showing, and a second fade would make it flash.
    const bool wasOnMap = front->IsMode(Mode::ChapterMapUI);
    front->ChangeTo(Mode::ChapterMapUI);
    if (!wasOnMap) front->FadeInFromFadeColor(white, 0.1f);
    co_await OpenCurtain();

    Log::Info("LoadFinish");
    PlayerDataManager::Instance()->UpdateChapterClearInfo();
    AchievementManager::Instance()->UpdateRequireInfos();
    AchievementManager::Instance()->CheckAllAchievements();
    AchievementController::Instance()->SortAchivements();

    co_await Poll([front] { return front->GetChapterMapUIResult().has_value(); });
    switch (front->GetChapterMapUIResult().value_or(Canceled)) {
        case StageSelected:
            // The flow comes back to this state after the preview is set up, and a result left in
            // place would be taken for a new choice.
            front->ResetChapterMapUIResult();
            // Tells GameSetup that the map is on show with its preview opening, so that it does
            // not bring up either again.
            stagePreviewFromUI = true;
            env->isEditMode = false;
            state = GameState::GameSetup;
            break;
        case GoDevelop: state = GameState::ModeSelect; break;
        case GoStage:
            front->ResetChapterMapUIResult();
            // GameSetup has already done this for the preview. It is done again here because the
            // flow goes directly to CreateField, which relies on the deck, goals and field
            // prepared for the current level.
            GameSetup_Core();
            state = GameState::CreateField;
            break;
        case Canceled: state = GameState::Title; break;
        case Reload:
            front->ResetChapterMapUIResult();
            StageManager::Instance()->ClearCheckedNorma();
            co_await CloseCurtain();
            // The state is the same as before, so this routine simply runs again from its start,
            // rebuilds the map and opens the curtain.
            state = GameState::ChapterMap;
            break;
    }
}

}  // namespace hx
