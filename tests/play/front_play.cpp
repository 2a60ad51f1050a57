/*
 * Plays the game from its title screen for tests, on levels reduced to one short stage. OpenTitle
 * runs on construction and on each Relaunch: it boots, overwrites the levels in the master
 * database, and taps past the attention screen. The levels have to be overwritten after each boot,
 * before anything is tapped. The other actions settle the game before they return, so a test can
 * look at the screen at once.
 */
#include "play/front_play.h"

#include "data/data_asset_loader.h"
#include "data/game_env.h"
#include "data/level_design_manager.h"
#include "data/master_manager.h"
#include "engine/device/settings_store.h"
#include "engine/json/json.h"
#include "engine/ui/label.h"

namespace hx {
namespace {

// The last map line is y 0, so Win's touch at x 0 takes the three reds that the goal asks for,
// while Lose's touch at x 8 spends the only step on blues.
constexpr const char* oneMoveStage = R"({
    "Red": 1, "Green": 0, "Blue": 1, "Yellow": 1, "Purple": 1,
    "norma": {"steps": 1, "gaugeMaxScore": 10, "starScores": [1, 2, 3], "vanishs": [{"target": "Block_Red", "num": 3}]},
    "map": {"typeStr": "Full", "mapLines": ["_________", "_________", "_________", "_________", "_________",
                                            "_________", "_________", "_________", "rrr___bbb"]},
    "tutorialEvents": [{"lines": [
        {"speaker": "魔", "text": {"ja": "ようこそ", "en": "A first line, long enough to take a moment to be typed."}},
        {"speaker": "猫", "facial": "ウィンク", "animeTarget": "UI_Tutorial_Explain", "animeTrigger": "TrgMask_Goal",
         "text": {"ja": "もくひょう", "en": "Mind the goal."}}]}]
})";

void SimplifyLevels() {
    const int first = LevelDesignManager::Instance()->GetFirstLevelIdInGroup(LevelData::GroupTutorial);
    // Each level is overwritten in place, with its identity copied over first, so lookups by id,
    // guid, group or number still find it.
    for (const auto& level : MasterManager::Instance()->leveldbArray) {
        auto simple = Json::Read<LevelData>(oneMoveStage);
        simple.levelId = level->levelId;
        simple.guid = level->guid;
        simple.levelName = level->levelName;
        simple.levelGroup = level->levelGroup;
        simple.levelNumber = level->levelNumber;
        simple.skipBonusPhase = simple.noFeverSkill = true;
        if (simple.levelId != first) simple.tutorialEvents.clear();
        for (GameEventData& talk : simple.tutorialEvents) talk.tutorialId = 900;
        DataAssetLoader::Instance().AddTalkTexts(simple);
        *level = simple;
    }
}

}  // namespace

FrontPlay::FrontPlay(Options options) : ScreenPlay(std::move(options)) { OpenTitle(); }

void FrontPlay::Relaunch() {
    Restart();
    OpenTitle();
}

void FrontPlay::OpenTitle() {
    Boot();
    SimplifyLevels();
    EXPECT_EQ(mode(), Mode::Attention);
    TapAnywhere();
}

void FrontPlay::PressKey(Key key) {
    Press(key);
    Wait(0.5f);
    Settle();
}

void FrontPlay::TapAnywhere() {
    Tap({5, 640});
    Settle();
}

void FrontPlay::Win() {
    TouchCell({0, 0});
    Settle();
    Wait(1);
}

void FrontPlay::Lose() {
    TouchCell({8, 0});
    Settle();
}

void FrontPlay::Wait(float seconds) {
    // Measured on the engine's clock, not in real time.
    const double end = engine().time + seconds;
    StepUntil([&] { return engine().time >= end; }, "let time pass");
}

void FrontPlay::EnterMap() {
    const auto levels = LevelDesignManager::Instance();
    player().SetAccept();
    player().SetTutorialClear();
    player().UnlockLevel(levels->GetLevelGuid(levels->GetFirstLevelIdInGroup("")));
    PlayerDataManager::Save();
    Choose("Enter");
}

void FrontPlay::EnterStage() {
    EnterMap();
    StartLevel(levelId());
    Settle();
}

bool FrontPlay::Shows(std::string_view text) {
    return std::ranges::any_of(Scene::Current().FindAll<Label>(),
                               [&](const Label* label) { return label->text.find(text) != std::string::npos; });
}

PlayerData FrontPlay::Saved() {
    // Reads the stored text and not the live player, so unsaved changes do not show; with nothing
    // stored, "{}" gives a default PlayerData.
    return Json::Read<PlayerData>(SettingsStore::Current().Get(PlayerDataManager::strPlayerData).value_or("{}"));
}

int FrontPlay::levelId() { return GameEnv::Instance()->numLevelId; }

}  // namespace hx
