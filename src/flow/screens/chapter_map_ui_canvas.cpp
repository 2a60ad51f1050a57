/*
 * Runs the chapter map screen in phases. Restart sets Init, which is tried again each frame until
 * the map has stage buttons; then the chapter is shown, the buttons are bound and the phase
 * becomes Select. A choice by the player is stored in result and the phase goes to Idle. The stage
 * preview has two surfaces, filled in turn as the player pages through levels.
 * chapterLevelNumbers, chapterLevelSelectables and the map's stage buttons share one index.
 */
#include "flow/screens/chapter_map_ui_canvas.h"

#include <algorithm>

#include "data/chapter_data.h"
#include "data/data_asset_loader.h"
#include "data/game_env.h"
#include "data/level_design_manager.h"
#include "data/player_data_manager.h"
#include "data/time_util.h"
#include "engine/anim/animator.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "flow/front_canvas.h"
#include "flow/screens/chapter_canvas.h"
#include "flow/screens/character_select_window.h"
#include "flow/screens/level_data_inject.h"
#include "flow/screens/select_stage_button.h"
#include "framework/collections.h"
#include "framework/number.h"
#include "framework/sound.h"
#include "stage/deck_manager.h"
#include "stage/stage_manager.h"

namespace hx {
namespace {

Ref<ChapterCanvas> CurrentMap() { return FrontCanvas::Instance()->GetChapterCanvasInstance(); }

// Calls each component of an object that has an interface.
template <class Interface, class Action>
void ForEachOn(const Object& object, Action action) {
    // Components that do not implement the interface are passed over, so widgets can be added to
    // the object without being registered here.
    for (const auto& component : object.components()) {
        if (auto* found = dynamic_cast<Interface*>(component.get())) action(*found);
    }
}

std::string StaminaCountdown(PlayerDataManager& player) {
    // Unlimited stamina is tested first, so its remaining time is shown even when the hearts are
    // also full.
    if (player.IsStaminaInfinity()) return TimeUtil::TimeSpanToStringSec(player.GetRemainingTimeSpan_StaminaInfinity());
    if (player.IsStaminaFull()) return "Full";
    return TimeUtil::TimeSpanToStringSec(player.GetStaminaRecoveryTimeSpan());
}

}  // namespace

void ChapterMapUICanvas::OnCreate() {
    Register();
    // The hearts are redrawn only when they change, and the player may arrive with none.
    heartNumber->SetValue(0);
}

// Does nothing when the screen is already set up for the current level. A changed level id, as
// after a jump to another chapter, or the very first call starts the set-up again.
void ChapterMapUICanvas::Restart() {
    const auto env = GameEnv::Instance();
    if (initLevelId != env->numLevelId) {
        Log::Info("ChapterMapUICanvas.Restart: levelId {0}=>{1}", initLevelId, env->numLevelId);
    } else if (initialized) {
        return;
    }
    Log::Info("ChapterMapUI: Restart()");
    cmphase = ChapterMapPhase::Init;
    initLevelId = env->numLevelId;
    // Forced, because the map may be showing already and its buttons must still be made anew.
    if (const auto map = CurrentMap()) map->ChangeChapterMode(true);
    env->AddDebugMenuListener(this);
    initialized = true;
}

void ChapterMapUICanvas::OnFrame() {
    if (cmphase == ChapterMapPhase::Init) Init();
    ShowStamina();
}

void ChapterMapUICanvas::Init() {
    // Cleared on each attempt, so that a choice from the previous visit is not taken for a new
    // one.
    result.reset();
    const auto map = CurrentMap();
    if (!map) return Log::Info("wait ChapterCanvas...");
    // The phase is still Init here, so the next frame tries again.
    if (map->GetStageButtons().empty()) return;

    // ShowChapter must come first: it sets chapterData and levelGroup, which filling the buttons
    // and scrolling the map both dereference.
    ShowChapter();
    FillStageButtons(*map);
    BindButtons();
    // The map has its final size only once it has been laid out.
    StartRoutine(ScrollMapNextFrame());
    cmphase = ChapterMapPhase::Select;
}

void ChapterMapUICanvas::ShowChapter() {
    const int levelId = GameEnv::Instance()->numLevelId;
    levelGroup = DataAssetLoader::GetChapterGroupData(levelId);
    const bool isBeta = !levelGroup || levelGroup->levelGroupName.empty();
    if (isBeta) levelGroup = DataAssetLoader::GetChapterGroupData(std::string());
    dbgGroupName->text = isBeta ? "Beta Stage" : levelGroup->levelGroupName;

    chapterData = LevelDesignManager::Instance()->GetLevelChapterData(levelId, levelGroup, true);
    episodeName->text = chapterData->chapterName.ToString();
    episodeNo->SetValue(chapterData->chapterNumber);

    // The totals are not stored, so after a reload they must be counted before they are shown.
    const auto player = PlayerDataManager::Instance();
    player->UpdateChapterClearInfo();
    mapStarMax->SetValue(player->GetStarTotalMax());
    mapStarNow->SetValue(player->GetStarTotalCount());
    // Comes after chapterData is set, because listeners such as the chapter list entries ask
    // IsNowChapter, which compares against it.
    InvokeChapterChange();
}

void ChapterMapUICanvas::FillStageButtons(ChapterCanvas& map) {
    chapterLevelNumbers = chapterData->GetLevelNumbers();
    // All levels start as not selectable. If the map has 10 stages for 12 levels, the last two
    // keep false and the preview cannot be turned to them.
    chapterLevelSelectables.assign(chapterLevelNumbers.size(), false);
    const int levelCount = std::ssize(chapterLevelNumbers);
    const auto& stages = map.GetStageButtons();

    int lastCleared = 0;
    for (int i = 0; i < std::ssize(stages); ++i) {
        // Stages beyond the chapter's levels are hidden: with 3 levels on a map of 5 markers, the
        // last two go.
        stages[i]->SetActive(i < levelCount);
        if (i >= levelCount) continue;

        const ClearInfo& info = *PlayerDataManager::Instance()->GetClearInfoByLevelId(LevelIdAt(i));
        stages[i]->SetLevelNumber(chapterLevelNumbers[i]);
        stages[i]->SetClearInfo(info);
        stages[i]->SetButtonAction(*this, [this, i] { SelectStage(i); });
        chapterLevelSelectables[i] = info.selectable;
        if (info.clear > 0) lastCleared = i;
    }
    map.SetLineLength(lastCleared, levelCount);
}

void ChapterMapUICanvas::BindButtons() {
    // Init runs again after a restart, so the handlers are replaced here and not added to the
    // earlier ones.
    dbgGoDevelop->onClick.Replace(*this, [this] {
        PlayOneShot(Sound::決定音);
        Choose(ChapterMapUIResult::GoDevelop);
    });
    unitChange->onClick.Replace(*this, [this] {
        SetupCharacterSelectWindow();
        // The phase goes to Idle without a result, unlike in Choose, since changing units does not
        // pick a way out of the map.
        cmphase = ChapterMapPhase::Idle;
    });
    config->onClick.Replace(*this, [] { PlayOneShot(Sound::ウィンドウオープン音); });
    levelNext->onClick.Replace(*this, [this] { Next(); });
    levelPrev->onClick.Replace(*this, [this] { Prev(); });
}

void ChapterMapUICanvas::ShowStamina() {
    const auto player = PlayerDataManager::Instance();
    const int stamina = player->GetStaminaNow();
    const bool isUnlimited = player->IsStaminaInfinity();
    // Both values are compared, because unlimited stamina can begin or end while the count stays
    // the same. The countdown below changes with time and is written every frame.
    if (stamina != heartNumber->value || isUnlimited != heartNumber->isInfinity()) {
        heartNumber->SetValue(stamina, false, isUnlimited, 0);
    }
    heart_time->text = StaminaCountdown(*player);
}

Routine ChapterMapUICanvas::ScrollMapNextFrame() {
    co_yield nextFrame;
    ScrollMap();
}

void ChapterMapUICanvas::ScrollMap() {
    if (const auto map = CurrentMap()) map->ScrollAdjust(*levelGroup);
}

void ChapterMapUICanvas::SelectStage(int index) {
    const int levelId = LevelIdAt(index);
    // The level is set before the choice is stored, so whoever sees the result finds the chosen
    // level in GameEnv.
    GameEnv::Instance()->SetLevelId(levelId, false);
    PlayOneShot(Sound::決定音);
    Log::Info("{0}:{1}", levelId, LevelDesignManager::Instance()->GetLevelName(levelId));
    Choose(ChapterMapUIResult::StageSelected);
}

void ChapterMapUICanvas::Choose(ChapterMapUIResult chosen) {
    result = chosen;
    cmphase = ChapterMapPhase::Idle;
}

// Turns a shared index into a level id by way of the level number and the group's name. The index
// is not checked, so it must lie within chapterLevelNumbers, and levelGroup must be set.
int ChapterMapUICanvas::LevelIdAt(int index) const {
    return LevelDesignManager::Instance()->GetLevelNumber2LevelIdInGroup(chapterLevelNumbers[index],
                                                                         levelGroup->levelGroupName);
}

void ChapterMapUICanvas::ChangeDebugMenu(bool isDebugMenu) {
    if (dbgGoDevelop) dbgGoDevelop->object().SetActive(isDebugMenu);
}

void ChapterMapUICanvas::DeckDataRefresh() {
    // No level has been previewed yet, so there is nothing to deal a deck for.
    if (previewLevelId <= 0) return;
    // Goals wear the pictures of the units that are dealt, so they are checked anew against the new deck.
    DeckManager::Instance()->InitDeck(LevelDesignManager::Instance()->GetLevelColorRateArray(previewLevelId),
                                      previewLevelId);
    StageManager::Instance()->ClearCheckedNorma();
    // Only the surface in view is filled again; the other one is filled when the preview is next
    // turned. The refresh of the deck widgets follows, when the new deck and the level data are
    // both in place.
    SetupStagePreviewWindow_Core(previewLevelId, isBackInView);
    ForEachOn<IDeckDataRefresh>(childStagePreview->object(), [](auto& widget) { widget.DeckDataRefresh(); });
}

void ChapterMapUICanvas::SetupCharacterSelectWindow() { childCharacterSelect->DeckDataRefresh(); }

void ChapterMapUICanvas::SetTriggerOpenStagePreview() { childStagePreview->SetTrigger(stagePreviewOpenTrigger); }

// A level id of 0 or less keeps the level previewed last. Both surfaces get the same level, and
// the front one counts as in view.
void ChapterMapUICanvas::SetupStagePreviewWindow(int levelId) {
    if (levelId > 0) previewLevelId = levelId;
    isBackInView = false;
    SetupStagePreviewWindow_Core(previewLevelId, false);
    SetupStagePreviewWindow_Core(previewLevelId, true);
}

void ChapterMapUICanvas::SetupStagePreviewWindow_Core(int levelId, bool backSurface) {
    ForEachOn<ILevelDataInject>(childStagePreview->object(),
                                [&](auto& widget) { widget.LevelDataInject(levelId, backSurface); });
}

// Gives the place of a level in the chapter shown, or -1 if its number is not there. With the
// numbers 11, 12 and 13, the level numbered 12 gives 1.
int ChapterMapUICanvas::GetNowIndex(int levelId) const {
    const auto found = std::ranges::find(chapterLevelNumbers, LevelDesignManager::Instance()->GetLevelNumber(levelId));
    return found == chapterLevelNumbers.end() ? -1 : int(found - chapterLevelNumbers.begin());
}

bool ChapterMapUICanvas::CanTurnPreview(int direction) const {
    const int now = GetNowIndex(previewLevelId);
    const int index = now + direction;
    // The test of now is needed besides that of index: for a level outside the chapter now is -1,
    // and a step of 1 would give index 0 and pass as the first stage.
    return now >= 0 && index >= 0 && index < std::ssize(chapterLevelSelectables) && chapterLevelSelectables[index];
}

void ChapterMapUICanvas::TurnPreview(int direction) {
    if (!CanTurnPreview(direction)) return;
    const int index = GetNowIndex(previewLevelId) + direction;
    Log::Info("ChapterMapUI:{0}:next({1}:{2})", direction > 0 ? "Next" : "Prev", chapterLevelNumbers[index], index);

    previewLevelId = LevelIdAt(index);
    // The side is flipped before filling, so the new level goes to the surface that was out of
    // view. If the front shows one level, the next goes to the back and the one after that to the
    // front again.
    isBackInView = !isBackInView;
    SetupStagePreviewWindow_Core(previewLevelId, isBackInView);
    // The level must be set before scrolling, since ScrollAdjust reads the current level from
    // GameEnv.
    GameEnv::Instance()->SetLevelId(previewLevelId, false);
    ScrollMap();
    GameEnv::Instance()->isRetry = false;
}

// Stores the target chapter's first level and asks for a reload; the map itself is not touched
// here. The next Restart sees the changed level id and sets the screen up for that chapter.
void ChapterMapUICanvas::JumpChapter(const ChapterData& cd) {
    GameEnv::Instance()->SetLevelId(GetLevelIdInChapter(cd), false);
    Choose(ChapterMapUIResult::Reload);
}

int ChapterMapUICanvas::GetLevelIdInChapter(const ChapterData& cd) {
    Log::Info("GetLevelIdInChapter:{0}:{1}", cd.startLevel, cd.chapterName);
    // startLevel is a level number within the group, not an id, so it is translated by way of the
    // parent group, which must be set.
    return LevelDesignManager::Instance()->GetLevelNumber2LevelIdInGroup(cd.startLevel, cd.parent->levelGroupName);
}

int ChapterMapUICanvas::GetLastClearLevelIdInGroup(const std::string& groupName) {
    const auto levels = LevelDesignManager::Instance();
    const auto ids = levels->GetLevelIds(true, groupName);
    // Searches from the end, so gaps do not matter: with the first, second and fourth of five
    // levels cleared, the fourth is returned. A group without clears gives its first level.
    const int* cleared =
        FindLast(ids, [](int id) { return PlayerDataManager::Instance()->GetClearInfoByLevelId(id)->clear > 0; });
    return cleared ? *cleared : levels->GetFirstLevelIdInGroup(groupName);
}

bool ChapterMapUICanvas::IsNowChapter(const ChapterData& cd) const {
    // False until the first chapter has been shown. Comparing the guid and not the address also
    // matches two separate objects for the same chapter.
    return chapterData && chapterData->guid == cd.guid;
}

}  // namespace hx
