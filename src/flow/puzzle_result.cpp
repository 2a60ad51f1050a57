/*
 * Takes a finished stage from its verdict to the next play or the map. The running effects are
 * waited out, a clear may earn a bonus phase, and GameResult then records the clear and shows the
 * success or continue screen. After that the machine idles in GameResultWait until a screen asks
 * for more moves, a restart or the map. The verdict is not passed along: each state that needs it
 * asks StatusManager again, so the status has to stay intact until the result is shown.
 */
#include "data/achievement_manager.h"
#include "data/data_asset_loader.h"
#include "data/game_env.h"
#include "data/level_design_manager.h"
#include "data/master_manager.h"
#include "data/player_data_manager.h"
#include "engine/prelude.h"
#include "flow/front_canvas.h"
#include "flow/puzzle_main.h"
#include "flow/screens/hud_canvas.h"
#include "flow/screens/lumivex_canvas.h"
#include "framework/audio_manager.h"
#include "framework/sound.h"
#include "stage/stage_manager.h"
#include "stage/status_manager.h"

namespace hx {
namespace {

using Mode = FrontCanvas::Mode;

constexpr int extraMoves = 5;

int CurrentLevel() { return GameEnv::Instance()->numLevelId; }

bool SkipsResult() { return LevelDesignManager::Instance()->GetLevelSkipStageResult(CurrentLevel()); }

// Either moves that were not used or a unit that is not yet fixed is enough for the bonus.
bool HasBonusLeft() {
    return StatusManager::Instance()->numMoves > 0 || !StageManager::Instance()->IsUnitFixedForLumivex();
}

bool IsChapterOpenAfter(int levelId) {
    ChapterGroupData* group = DataAssetLoader::GetChapterGroupData(levelId);
    // The chapter is looked up by the number after this level's: for level 20 it is the one that
    // holds 21. No group, no chapter or a disabled chapter all count as closed.
    const int nextNumber = LevelDesignManager::Instance()->GetLevelNumber(levelId) + 1;
    const ChapterData* chapter = group ? group->GetChapterData(nextNumber, false) : nullptr;
    return chapter && !chapter->disabled;
}

void RecordStatistics() {
    const auto player = PlayerDataManager::Instance();
    const auto status = StatusManager::Instance();
    for (MechInfo* mech : player->GetMechInfos()) mech->breakCount += status->GetMechs(MechGroup(mech->groupStr));
    for (UnitInfo* unit : player->GetUnitInfos()) unit->useSkillCount += status->GetUnitSkillCount(unit->guid);
    AchievementManager::Instance()->FlushStockRequire(false);
}

}  // namespace

int PuzzleMain::CalcStarLevel() const {
    int stars = 0;
    int star = 0;
    for (const int threshold : StageManager::Instance()->GetCheckedNormaStarScores()) {
        ++star;
        // The last threshold reached decides, so the scores must be in rising order. With 100, 200
        // and 300, a score of 250 sets 1, then 2, and stays at 2.
        if (StatusManager::Instance()->numScore >= threshold) stars = star;
    }
    return stars;
}

int PuzzleMain::CalcSuccessNextLevelId() {
    const auto levels = LevelDesignManager::Instance();
    const int levelId = CurrentLevel();
    // The result is also kept in the field, which GameResult and the screens read later. Minus one
    // means that there is nowhere to go.
    successNextLevelId = IsChapterOpenAfter(levelId) ? levels->GetNextLevelId(levelId, true) : -1;

    // A tutorial without a next level is finished. The flag set here sends later starts from the
    // title to the map, and it is RecordClear that saves it.
    if (successNextLevelId < 0 && levels->GetLevelGroup(levelId) == LevelData::GroupTutorial) {
        successNextLevelId = levels->GetFirstLevelIdInGroup("");
        PlayerDataManager::Instance()->playerData.tutorialClear = true;
        Log::Info("Tutorial Fix!");
    } else {
        Log::Info("now level: {0}, next level: {1}. normal next level", levelId, successNextLevelId);
    }
    return successNextLevelId;
}

Routine PuzzleMain::GameResultCheckBeforeWait() {
    const auto status = StatusManager::Instance();
    // The routine is run again until the effects are over, so no banner covers them.
    if (status->IsEffectsPlaying()) co_return;
    Log::Info("StatusCheckResult is not None. effectStatus:{0}", status->DumpAnimePlayingStatus());
    state = GameState::GameResultCheck;
}

Routine PuzzleMain::GameResultCheck() {
    GameEnv::ChangeFps(60);
    if (StatusManager::Instance()->CheckStatus() == StatusCheckResult::Sucess) {
        FrontCanvas::Instance()->ChangeTo(Mode::Lumivex);
        AudioManager::Instance()->PlayJingle(true, false, false);
        PlayOneShotVoice(Sound::レベルクリア音声);
        while (!LumivexCanvas::Instance()->IsTrgClearIdle()) co_yield nextFrame;

        // The level can rule the bonus out even when moves are left. Otherwise the first launch is
        // made here with true, and LumivexWait makes the following ones with false.
        if (HasBonusLeft() && !LevelDesignManager::Instance()->GetLevelSkipBonusPhase(CurrentLevel())) {
            LumivexCanvas::Instance()->ToBonus();
            PlayOneShotVoice(Sound::ボーナスタイム音声);
            HUDCanvas::Instance()->PlayGirlAnime("Girl_Anim_1");
            StageManager::Instance()->TransitLumivex(true);
            state = GameState::LumivexWait;
            co_return;
        }
    }
    // A failed play comes here directly, a cleared one only when it has no bonus phase.
    if (const auto banner = LumivexCanvas::Instance()) banner->ToClearOut();
    co_yield GameState::GameResult;
}

Routine PuzzleMain::LumivexWait() {
    const auto stage = StageManager::Instance();
    // Each launch has to come to rest before the next is decided. The state then repeats until the
    // bonus is used up or the stage reports it as spent.
    if (!stage->IsBlockFixed()) co_return;
    if (HasBonusLeft() && !stage->IsLumivexSpent()) {
        stage->TransitLumivex(false);
    } else {
        state = GameState::GameResult;
    }
}

Routine PuzzleMain::GameResult() {
    GameEnv::ChangeFps(30);
    const StatusCheckResult verdict = StatusManager::Instance()->CheckStatus();
    if (verdict == StatusCheckResult::Sucess) {
        // This must come first, because it sets successNextLevelId, which is read in the next
        // line.
        RecordClear();
        if (successNextLevelId >= 0 && SkipsResult()) {
            // A level that skips its result leads straight into the next one, without a success
            // screen. If there is no next level the screen is shown after all, since the player
            // needs some way on.
            TransitRestartTo(successNextLevelId);
            co_return;
        }
        FrontCanvas::Instance()->ChangeTo(Mode::Success);
        AudioManager::Instance()->PlayJingle(false, false, true);
    } else if (verdict != StatusCheckResult::None) {
        FrontCanvas::Instance()->ChangeTo(Mode::Continue);
        AudioManager::Instance()->PlayJingle(false, true, false);
        PlayOneShotVoice(Sound::手数がなくなった音声);
        HUDCanvas::Instance()->PlayGirlAnime("Girl_Anim_2");
    }
    StageManager::Instance()->TransitNone();
    MasterManager::Instance()->CancelShuffle();
    state = GameState::GameResultWait;
}

// Pays out and saves all that a clear earns before any screen shows it, so that a reload loses nothing.
void PuzzleMain::RecordClear() {
    const auto levels = LevelDesignManager::Instance();
    const auto player = PlayerDataManager::Instance();
    const auto status = StatusManager::Instance();
    const SerializableGuid guid = levels->GetLevelGuid(CurrentLevel());
    const ClearInfo* before = player->GetClearInfo(guid);
    // The old stars are copied before SetClearInfo records the new ones. Going from 1 star to 3
    // passes 1 and 3 to the coin reward.
    const int starsBefore = before ? before->starLevel : 0;

    const int next = CalcSuccessNextLevelId();
    lastStarLevel = SkipsResult() ? 0 : CalcStarLevel();
    // Comes before numGetCoin is paid out further down, so the star reward is settled by then.
    status->AddCoinByGetStar(starsBefore, lastStarLevel);
    const bool keepsStreak = levels->IsLevelGroup(CurrentLevel(), LevelData::GroupTutorial);
    player->SetClearInfo(guid, true, lastStarLevel, status->numScore, keepsStreak);
    // Returns the stamina that CreateField took for this play.
    player->AddStamina(1);
    if (next >= 0) player->UnlockLevel(levels->GetLevelGuid(next));
    player->AddCoin(status->numGetCoin);
    if (!SkipsResult()) RecordStatistics();
    PlayerDataManager::Save();
}

// Only a request from a screen leads on from here.
Routine PuzzleMain::GameResultWait() { co_return; }

Routine PuzzleMain::ExtraMove() {
    FrontCanvas::Instance()->ChangeTo(Mode::None);
    StatusManager::Instance()->ExtraMoves(extraMoves);
    // The same field is resumed without going through CreateField, so the extra moves cost no
    // stamina here.
    StageManager::Instance()->TransitResume();
    co_yield nextFrame;
    state = GameState::BlockMove;
}

Routine PuzzleMain::Restart() {
    co_await CloseCurtain();
    GameEnv::Instance()->OnRestartButton(false);
    // GameResultWait does nothing, so the request above is made once and not repeated in each run.
    state = GameState::GameResultWait;
}

Routine PuzzleMain::HeartBreak() {
    FrontCanvas::Instance()->ChangeTo(Mode::None);
    PlayOneShotVoice(Sound::コンティニューしなかった音声);
    // The lost streak is saved before the curtain closes, so it holds even if the game is quit
    // during the wait.
    BreakStreak();
    co_await CloseCurtain();
    GameEnv::Instance()->OnRestartButton(true);
    state = GameState::GameResultWait;
}

Routine PuzzleMain::ReturnMap() {
    co_await CloseCurtain();
    // Asked for only after the curtain has closed or its wait has run out, so the change to the
    // map is hidden.
    GameEnv::Instance()->OnGoMapButton();
    state = GameState::GameResultWait;
}

}  // namespace hx
