/*
 * Ties the controls of the edit menu to LevelDesignManager in both directions. Showing a level
 * reads its data and sets the controls silently; the listeners made at the start take a user's
 * change, look up the current level's id at that moment and pass the value to one of the manager's
 * EditSet methods. The controls therefore have to show the current level whenever the menu is
 * open, which is why it refreshes on opening and on the manager's levelShown event.
 */
#include "editor/level_edit_menu.h"

#include <array>

#include "data/game_env.h"
#include "data/level_design_manager.h"
#include "data/master_manager.h"
#include "editor/help_line.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/text_util.h"

namespace hx {
namespace {

LevelDesignManager& Levels() { return *LevelDesignManager::Instance(); }
int CurrentId() { return GameEnv::Instance()->numLevelId; }

std::string RateName(int color) { return Format("Rate{0}", Block::Color(color)); }
// The nodes are counted from 1 and the code counts from 0, so slot 0 is Normas/Target1.
std::string TargetPath(int slot) { return Format("Normas/Target{0}", slot + 1); }
std::string TargetNumPath(int slot) { return Format("Normas/TargetNum{0}", slot + 1); }
std::string StarScorePath(int star) { return Format("Scores/StarScore{0}", star + 1); }

// The help lines of the weight sliders, the same in every language.
constexpr const char* strRateRed = "現在の赤比率";
constexpr const char* strRateGreen = "現在の緑比率";
constexpr const char* strRateBlue = "現在の青比率";
constexpr const char* strRateYellow = "現在の黄比率";
constexpr const char* strRatePurple = "現在の紫比率";
constexpr const char* strRateOrange = "現在の橙比率";

// The list must keep the order of Block::Color, since the colour's number is the index; a number
// beyond the six texts throws.
const char* RateHelp(int color) {
    constexpr std::array helps{strRateRed, strRateGreen, strRateBlue, strRateYellow, strRatePurple, strRateOrange};
    return helps.at(color);
}

}  // namespace

void LevelDesignManager::OnButton_Setting(bool off) { object().Get<LevelEditMenu>()->OnButton_Setting(off); }

// The dropdowns need their options before a level is shown, because its targets are chosen by
// index. With an id of 0 there is no level to show yet.
void LevelEditMenu::EditMenu_Start() {
    InitDropdown_NormaTargets();
    if (CurrentId() > 0) Set_LevelParamAndUIByLevelId(CurrentId());
    InitEvent();
    OnButton_Setting(true);
    Levels().levelShown.Listen(*this, [this](int id) {
        Set_LevelParamAndUIByLevelId(id);
        Set_Description("");
    });
}

// With off set, the menu closes whatever its state; otherwise each call flips it, so one button
// can both open and close it.
void LevelEditMenu::OnButton_Setting(bool off) {
    const Node menu = Node(object()).Find("Canvas/EditMenuScrollView");
    menu->SetActive(!off && !menu->IsActiveSelf());
    MasterManager::Instance()->MenuChange(MenuOpenFlag::Edit, menu->IsActiveSelf());
    Set_Description("");
    // The map's buttons change the current level without telling the menu, which would then edit one and show another.
    if (menu->IsActiveSelf()) Set_LevelParamAndUIByLevelId(CurrentId());
}

void LevelEditMenu::Set_Description(const std::string& text) {
    Node(object()).Find("Canvas/Description").Get<HelpLine>().Show(text);
}

Node LevelEditMenu::FindInSetting(std::string_view path) const {
    return Node(object()).Find("Canvas/EditMenuScrollView/Viewport/Content").Find(path);
}

// The id is shown even when there is no such level, and the other controls then keep what they
// had. A modified level 100 reads "* Id:100", an unmodified one " Id:100".
void LevelEditMenu::Set_LevelParamAndUIByLevelId(int id) {
    const std::string mark = Levels().isLevelModified(id) ? "*" : "";
    FindInSetting("Levels/LevelId/Text").Get<Label>().text = Format("{0} Id:{1}", mark, id);
    LevelData* level = Levels().GetLevelData(id);
    if (!level) return;

    FindInSetting("Levels/LevelNumber/Text").Get<Label>().text = Format("No.{0}", level->levelNumber);
    ShowText("Levels/LevelName", level->levelName);
    ShowText("Levels/LevelDesc", level->description);
    ShowText("Levels/LevelGroup", level->levelGroup);
    for (int color = 0; color < Block::colorNum; ++color) {
        ShowNumber("Levels/" + RateName(color), RateName(color), level->colorRate(Block::Color(color)));
    }

    for (int slot = 0; slot < Norma::VanishMax; ++slot) {
        // The target's number serves as the option's index, so the values of NormaTarget have to
        // count from 0 without gaps, in the order in which the options were added.
        FindInSetting(TargetPath(slot)).Get<Dropdown>().SetSilently(int(Levels().GetLevelNormaVanishTarget(id, slot)));
        ShowNumber(TargetNumPath(slot), "TargetNum", Levels().GetLevelNormaVanishTargetNum(id, slot));
    }
    ShowNumber("Normas/Moves", "Moves", level->norma.steps);

    ShowText("Scores/MaxScore", std::to_string(level->norma.gaugeMaxScore));
    const std::vector<int> stars = Levels().GetLevelGaugeStarScores(id);
    for (int star = 0; star < Norma::StarScoreNum; ++star) ShowText(StarScorePath(star), std::to_string(stars[star]));
}

// A slider grows to fit a level that lies beyond its range.
void LevelEditMenu::ShowNumber(const std::string& path, std::string_view caption, int num) {
    auto& slider = FindInSetting(path).Get<Slider>();
    // If the maximum is 50, a level with 80 raises it to 80, and a later level with 20 leaves it
    // there. The lower end is not adjusted.
    slider.maxValue = std::max(slider.maxValue, float(num));
    slider.SetSilently(float(num));
    slider.object().GetBelow<Label>()->text = Format("{0}:{1}", caption, num);
}

void LevelEditMenu::ShowText(const std::string& path, std::string text) {
    FindInSetting(path).Get<InputField>().SetSilently(std::move(text));
}

void LevelEditMenu::InitDropdown_NormaTargets() {
    for (int slot = 0; slot < Norma::VanishMax; ++slot) {
        // The options are appended to the list, so a second run would double them.
        auto& options = FindInSetting(TargetPath(slot)).Get<Dropdown>().options;
        for (const NormaTarget target : EnumValues<NormaTarget>())
            options.push_back(Format("{0}:{1}", slot + 1, target));
    }
}

void LevelEditMenu::InitEvent() {
    constexpr std::pair<const char*, void (LevelDesignManager::*)(int, std::string)> texts[] = {
        {"Levels/LevelName", &LevelDesignManager::EditSetLevelName},
        {"Levels/LevelDesc", &LevelDesignManager::EditSetLevelDescription},
        {"Levels/LevelGroup", &LevelDesignManager::EditSetLevelGroup},
    };
    // The id is looked up when the edit ends, so the text goes to the level that is current then,
    // not to the one shown at the start.
    for (const auto& [path, store] : texts) {
        FindInSetting(path).Get<InputField>().onEndEdit.Listen(
            *this, [store](const std::string& text) { (Levels().*store)(CurrentId(), text); });
    }
    for (int color = 0; color < Block::colorNum; ++color) {
        BindSlider("Levels/" + RateName(color), RateName(color), [this, color](int rate) {
            Set_Description(RateHelp(color));
            Levels().EditSetColorRate(CurrentId(), Block::Color(color), rate);
        });
    }
    InitNormaEvents();
    InitScoreEvents();
    FindInSetting("Operations/Delete").Get<Button>().onClick.Replace(*this, [this] { Delete(); });
    FindInSetting("Operations/Duplicate").Get<Button>().onClick.Replace(*this, [this] { Duplicate(); });
}

void LevelEditMenu::InitNormaEvents() {
    for (int slot = 0; slot < Norma::VanishMax; ++slot) {
        FindInSetting(TargetPath(slot)).Get<Dropdown>().onValueChanged.Listen(*this, [slot](int option) {
            Levels().EditSetNormaTarget(CurrentId(), slot, NormaTarget(option));
        });
        BindSlider(TargetNumPath(slot), "TargetNum",
                   [slot](int num) { Levels().EditSetNormaTargetNum(CurrentId(), slot, num); });
    }
    BindSlider("Normas/Moves", "Moves", [](int num) { Levels().EditSetMoves(CurrentId(), num); });
}

// A text that is no number changes nothing.
void LevelEditMenu::InitScoreEvents() {
    // Stored at each change of the text, so typing 500 stores 5, 50 and 500 in turn, while the
    // star scores below wait for the end of the edit.
    FindInSetting("Scores/MaxScore").Get<InputField>().onValueChanged.Listen(*this, [](const std::string& text) {
        if (const auto score = ParseDigits(text)) Levels().EditSetGaugeMaxScore(CurrentId(), *score);
    });
    for (int star = 0; star < Norma::StarScoreNum; ++star) {
        FindInSetting(StarScorePath(star)).Get<InputField>().onEndEdit.Listen(*this, [star](const std::string& text) {
            if (const auto score = ParseDigits(text)) Levels().EditSetGaugeStarScore(CurrentId(), star, *score);
        });
    }
}

void LevelEditMenu::BindSlider(const std::string& path, const std::string& caption,
                               const std::function<void(int)>& store) {
    // The listener outlives this call and so keeps copies of path, caption and store. A value of
    // 7.9 is cut to 7, and ShowNumber puts that back on the slider silently, so this listener does
    // not set itself off again.
    FindInSetting(path).Get<Slider>().onValueChanged.Listen(*this, [=, this](float value) {
        ShowNumber(path, caption, int(value));
        store(int(value));
    });
}

// The level is only renamed: it stays in its lists as a modified level, and its id stays taken.
// With id 0 nothing is renamed, but the reboot still happens.
void LevelEditMenu::Delete() {
    Levels().EditSetLevelName(CurrentId(), LevelData::NameDeletedStage);
    GameEnv::Instance()->OnRebootButton();
}

// The copy's id is made the current one before the restart.
void LevelEditMenu::Duplicate() {
    if (CurrentId() == 0) return;
    GameEnv::Instance()->SetLevelId(Levels().DuplicateLevelData(CurrentId()), false);
    GameEnv::Instance()->OnRestartButton(false);
}

}  // namespace hx
