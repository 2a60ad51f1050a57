/*
 * Plays the game from outside, frame by frame: it changes settings, equipment and levels through
 * the game's own singletons, then steps the engine until they report the state it wants. Waiting
 * rests on StepUntil, which applies the time limit; RunUntilWaiting feeds it the checks for a
 * waiting board or screen, and Settle also waits for the controls to stop changing. Calls that
 * prepare a stage boot the game first, while those that touch cells need a stage to be there
 * already. The deck given to Equip is kept, so that StartLevel can put it on again after the scene
 * has loaded.
 */
#include "lab/stage_driver.h"

#include "data/data_asset_loader.h"
#include "data/game_env.h"
#include "data/master_manager.h"
#include "data/player_data_manager.h"
#include "engine/core/text_scan.h"
#include "engine/json/json.h"
#include "engine/scene/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "flow/front_canvas.h"
#include "flow/load_screen.h"
#include "flow/puzzle_main.h"
#include "flow/screens/booster_button_ctrl.h"
#include "flow/screens/hud_canvas.h"
#include "framework/collections.h"
#include "lab/level_draft.h"
#include "stage/stage_manager.h"

namespace hx::lab {
namespace {

using Mode = FrontCanvas::Mode;
using Phase = StageManager::Phase;
using State = PuzzleMain::GameState;

// Measured on engine().time and counted afresh by each StepUntil, so a wait inside another has its
// own deadline.
constexpr double patienceSeconds = 300;
// A request takes this long to get from one state machine to the other.
constexpr int handOverFrames = 3;
// How long ScreenSignature must stay the same before Settle believes that a screen is complete.
constexpr double screenQuietSeconds = 1;
// A screen that stops the pointer is mostly playing its farewell, but one can also stay so for good.
constexpr double deafScreenQuietSeconds = 5;

// A switch takes "true", "false", "1" or "0" and gives 1 or 0; "2" throws for a switch but is fine
// for a number.
int SettingValue(const GameEnv::Setting& setting, std::string_view text) {
    if (setting.IsSwitch() && (text == "true" || text == "false")) return text == "true";
    const auto value = ParseNumber<int>(text);
    if (value && (!setting.IsSwitch() || value == 0 || value == 1)) return *value;
    throw std::runtime_error(Format("{0} takes {1}, not \"{2}\"", setting.name,
                                    setting.IsSwitch() ? "true or false" : "a whole number", text));
}

// Takes everything off before putting the new units on, so none of the former deck stays beside
// them.
void EquipExactly(const std::vector<int>& unitIds) {
    const auto player = PlayerDataManager::Instance();
    for (const int unitId : player->GetEquipUnitIds()) player->EquipUnit(unitId, false, false);
    for (const int unitId : unitIds) player->EquipUnit(unitId, true, true);
    PlayerDataManager::Save();
}

// The order counts: an open menu waits for the player whatever lies beneath it, even during
// loading, and only then does the loading screen rule the rest out. A mode not listed counts as
// waiting only in EditMove, so ordinary play in GameMove is left to IsOnBoard.
bool IsOnScreen() {
    const auto front = FrontCanvas::Instance();
    const State state = PuzzleMain::Instance()->State();
    if (MasterManager::Instance()->isMenuOpen(MenuOpenFlag::All)) return true;
    if (LoadScreen::IsLoadScreenLoadingLoop()) return false;
    switch (front->mode()) {
        case Mode::Title:
        case Mode::ModeSelect:
        case Mode::StageSelect:
        case Mode::TutorialStart: return true;
        // Once the event has a result, the player has nothing left to answer here.
        case Mode::GameEvent: return !front->GetGameEventResult();
        case Mode::ChapterMapUI: return state == State::ChapterMap || state == State::StagePreview;
        case Mode::Continue:
        case Mode::Success: return state == State::GameResultWait;
        default: return state == State::EditMove;
    }
}

bool IsOnBoard() {
    // Wider than Idle, because PickBooster relies on RunUntilWaiting stopping in
    // UnitTouchDecideWait; without that phase the wait would run into its time limit.
    constexpr Phase waiting[] = {Phase::Idle, Phase::BlockTouch, Phase::UnitTouchDecideWait, Phase::UnitTouch};
    if (MasterManager::Instance()->CheckShuffle(false)) return false;
    return PuzzleMain::Instance()->State() == State::GameMove && Contains(waiting, StageManager::Instance()->phase());
}

bool IsSkillWindowShut() {
    const auto hud = HUDCanvas::Instance();
    return hud->phase() == HUDCanvas::Phase::None && !hud->boosterWindow->IsActiveSelf();
}

// All that would show that a screen is still coming or going.
std::string ScreenSignature(const Driver& driver) {
    // State and mode are part of it, so the same controls in another state count as a change.
    // Positions are not, so a control that merely moves goes unnoticed.
    std::string signature = Format("{0} {1}", PuzzleMain::Instance()->State(), FrontCanvas::Instance()->mode());
    for (const auto& control : driver.Controls()) signature += control.path;
    return signature;
}

}  // namespace

void StageDriver::Boot() {
    if (engine().frame == 0) Step();
}

void StageDriver::Set(std::string_view name, std::string_view value) {
    Boot();
    const GameEnv::Setting* setting = GameEnv::FindSetting(name);
    if (!setting) throw std::runtime_error(Format("there is no setting \"{0}\"", name));
    GameEnv::Instance()->Set(*setting, SettingValue(*setting, value));
}

void StageDriver::Apply(RulePreset preset) {
    Boot();
    switch (preset) {
        case RulePreset::TapAuto: return GameEnv::Instance()->OnTapAutoPresetButton();
        case RulePreset::Trace: return GameEnv::Instance()->OnTracePresetButton();
        case RulePreset::TapTrace: return GameEnv::Instance()->OnTapTracePresetButton();
    }
}

// Looks up all names before it changes anything, so an unknown one throws with the old deck still
// in place.
void StageDriver::Equip(const std::vector<std::string>& classNames) {
    Boot();
    std::vector<int> unitIds;
    for (const std::string& className : classNames) {
        const UnitMaster* unit = MasterManager::Instance()->GetUnitMaster(std::string_view(className));
        if (!unit) throw std::runtime_error(Format("no unit has the skill class \"{0}\"", className));
        unitIds.push_back(unit->unitId);
    }
    // Kept for StartLevel to repeat. An empty list is kept too, and then means a deck of no units,
    // unlike never having called Equip.
    EquipExactly(equipped.emplace(std::move(unitIds)));
}

void StageDriver::StockBoosters(int count) {
    Boot();
    for (ItemInfo* item : PlayerDataManager::Instance()->GetItemInfos()) {
        item->unlock = true;
        item->num = count;
    }
    PlayerDataManager::Save();
}

int StageDriver::AddLevel(const std::string& json) {
    Boot();
    const auto level = std::make_shared<LevelData>(Json::Read<LevelData>(json));
    // Must come before the erase below, which goes by the final id. Two texts that both have id 0
    // get the same id, so the second replaces the first.
    if (level->levelId <= 0) level->levelId = LevelDraft::levelId;
    DataAssetLoader::Instance().AddTalkTexts(*level);
    auto& levels = MasterManager::Instance()->leveldbArray;
    std::erase_if(levels, [&](const auto& other) { return other->levelId == level->levelId; });
    levels.push_back(level);
    return level->levelId;
}

void StageDriver::StartLevel(int levelId) {
    Boot();
    if (std::ranges::count(MasterManager::Instance()->leveldbArray, levelId, &LevelData::levelId) == 0) {
        throw std::runtime_error(Format("there is no level {0}", levelId));
    }
    // A finger still down from an earlier drag must not reach into the new stage.
    if (engine().input.isHeld) Up();
    const auto env = GameEnv::Instance();
    // Taken before the restart: the old scene may itself be in StagePreview, and only a higher
    // count shows that the new one has loaded.
    const int loads = engine().scene.loadCount();
    env->SetLevelId(levelId, true);
    env->isEditMode = env->isTestPlayMode = false;
    env->OnRestartButton(false);

    const auto isIn = [](State state) { return PuzzleMain::Instance()->State() == state; };
    StepUntil([&] { return engine().scene.loadCount() > loads && isIn(State::StagePreview); }, "show the preview");
    // A reload mends a deck of any size but the usual one.
    if (equipped) EquipExactly(*equipped);
    // Not by its button, which wants a heart and a level that is unlocked.
    StepUntil(
        [&] {
            // Runs at every check, so the result is set again each frame until the state moves on.
            if (isIn(State::StagePreview))
                ChapterMapUICanvas::Instance()->SetResult(ChapterMapUICanvas::ChapterMapUIResult::GoStage);
            return isIn(State::CreateField);
        },
        "start the stage");
    RunUntilWaiting();
}

void StageDriver::StepUntil(const std::function<bool()>& condition, std::string_view what) {
    // The condition is checked before the first step, so one that already holds costs no frame. It
    // may act on the game or step it further itself, as those of StartLevel and Settle do.
    for (const double deadline = engine().time + patienceSeconds; !condition(); Step()) {
        if (engine().time < deadline) continue;
        throw std::runtime_error(Format("the game did not {0}: it is in {1}, {2} and {3}", what,
                                        PuzzleMain::Instance()->State(), FrontCanvas::Instance()->mode(),
                                        StageManager::Instance()->phase()));
    }
}

void StageDriver::RunUntilWaiting() {
    Boot();
    int frames = 0;
    StepUntil(
        [&] {
            // One bad check starts the count again. With handOverFrames at 3 it takes four good
            // checks in a row, so at least three frames pass even when the game is waiting
            // already.
            frames = !engine().scene.IsReloading() && (IsOnBoard() || IsOnScreen()) ? frames + 1 : 0;
            return frames > handOverFrames;
        },
        "settle");
}

void StageDriver::Settle() {
    RunUntilWaiting();
    std::string last;
    double since = engine().time;
    StepUntil(
        [&] {
            // The game may move on by itself during the quiet time, and then has to come to rest
            // again first.
            if (!IsOnScreen() && !IsOnBoard()) RunUntilWaiting();
            // A board ready for a move has no controls to wait for, so it skips the quiet time.
            if (IsAwaitingMove() && IsSkillWindowShut() && FrontCanvas::Instance()->IsMode(Mode::None)) return true;
            // The last signature starts empty and a real one never is, so the first check always
            // starts the clock.
            if (const std::string now = ScreenSignature(*this); std::exchange(last, now) != now) since = engine().time;
            // If the last change came at 12.0, this ends at 13.0 while the event system runs, and
            // at 17.0 while it does not.
            return engine().time - since >=
                   (EventSystem::Instance()->IsRunning() ? screenQuietSeconds : deafScreenQuietSeconds);
        },
        "settle");
}

bool StageDriver::HasStage() {
    const auto stage = StageManager::Instance();
    return stage && !stage->FBLOCKS.empty();
}

bool StageDriver::IsAwaitingMove() {
    // IsOnScreen is asked as well because a menu can lie open over an idle board.
    return IsOnBoard() && StageManager::Instance()->phase() == Phase::Idle && !IsOnScreen();
}

Vec2 StageDriver::PointOf(Block::IVector2 cell) const {
    if (!HasStage()) throw std::runtime_error("there is no board");
    // Goes from cell to board, world and screen; Flipped then gives the form that Tap, Down and
    // Move take.
    return Flipped(Camera::Main()->WorldToScreen(StageManager::Instance()->object().ToWorld()(Block::m2r(cell))));
}

// Needs at least one cell; with just one it presses and lifts there. Each point is worked out
// right before its use.
void StageDriver::DragOver(std::span<const Block::IVector2> cells) {
    Down(PointOf(cells.front()));
    for (const auto cell : cells.subspan(1)) Move(PointOf(cell));
    Up();
}

void StageDriver::PickBooster(std::string_view className) {
    const auto hud = HUDCanvas::Instance();
    const auto item = std::ranges::find(hud->items, className, &ItemMaster::className);
    if (item == hud->items.end()) throw std::runtime_error(Format("there is no booster \"{0}\"", className));
    StepUntil(IsSkillWindowShut, "close the skill window");
    // The buttons stand in the order of the items, so the item at index 2 has boosterButtons[2].
    TapWhenReachable(hud->boosterButtons[item - hud->items.begin()]->object());
    RunUntilWaiting();
    // In any other phase the booster did not ask for a decision, so there is nothing more to
    // press.
    if (StageManager::Instance()->phase() != Phase::UnitTouchDecideWait) return;
    TapWhenReachable(hud->UnitSkillDecide->object());
    RunUntilWaiting();
}

// It waits for the control to stand still, since one that slides in could leave the finger behind.
void StageDriver::TapWhenReachable(const Object& holder) {
    std::optional<Vec2> last;
    StepUntil(
        [&] {
            std::optional<Vec2> now;
            for (const auto& reachable : EventSystem::ReachableControls()) {
                // If several controls below the holder can be reached, the last one found gives
                // the point.
                if (Contains(holder.GetAllBelow<hx::Control>(), reachable.control)) now = reachable.point;
            }
            const auto before = std::exchange(last, now);
            // It must be reachable in two checks running and move less than 2 between them: 100 to
            // 101 will do, 100 to 103 will not. A check that misses it empties the point and
            // starts over.
            return now && before && glm::distance(*now, *before) < 2;
        },
        Format("offer {0}", holder));
    // The wait ends only with a point found, so there is one to read here.
    Tap(Flipped(*last));
}

}  // namespace hx::lab
