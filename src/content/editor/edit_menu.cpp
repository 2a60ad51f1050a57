/*
 * Lays out the level editor's settings window as four sections: the level's identity and colour
 * rates, its goals, its scores, and the buttons that act on the whole level. The functions keep no
 * references to the controls they make, so a control can be told apart only by its node name.
 * Those names, and the text keys formed from them, have to be changed with care.
 */
#include "content/editor/editor_screens.h"
#include "content/editor/menu_parts.h"
#include "content/ui/ui.h"
#include "data/level_design_manager.h"
#include "editor/level_edit_menu.h"

namespace hx {
namespace {

constexpr int highestRate = 20;
constexpr int highestTargetNum = 150;
constexpr int mostMoves = 99;

void AddLevels(menu::Section section) {
    for (const char* name : {"LevelId", "LevelNumber"}) {
        const Node plate = section.Half(ui::Image(section.node, "well", {menu::rowWidth / 2 - 12, 52}).Named(name));
        ui::Text(plate, "", ui::Body(26)).Stretch({10, 10, 0, 0});
    }
    // A std::string, because the text key is put together with +, which two plain literals do not
    // allow.
    for (const std::string name : {"LevelName", "LevelDesc", "LevelGroup"}) {
        section.Captioned(ui::InputField(section.node, name, {420, menu::controlSize.y}), "ui.Edit_" + name);
    }
    for (int color = 0; color < Block::colorNum; ++color) {
        const Node slider = section.Slider(Format("Rate{0}", Block::Color(color)), 0, highestRate);
        ui::Icon(slider, "tile_" + ui::NameOf(ui::Hue(color)), 44).At(Anchor::left, {-28, 0});
        // Gives up the width of the 44 wide icon that was put beside it.
        slider.Find("Caption")->size.x -= 44;
    }
}

void AddNormas(menu::Section section) {
    section.Slider("Moves", 0, mostMoves);
    // Slots count from 1, and the number ties a dropdown to its slider: "Target1" goes with
    // "TargetNum1".
    for (int slot = 1; slot <= Norma::VanishMax; ++slot) {
        section.Row(ui::Dropdown(section.node, Format("Target{0}", slot), {menu::rowWidth, menu::controlSize.y}));
        section.Slider(Format("TargetNum{0}", slot), 0, highestTargetNum);
    }
}

void AddScores(menu::Section section) {
    for (const std::string name : {"MaxScore", "StarScore1", "StarScore2", "StarScore3"}) {
        section.Captioned(menu::NumberField(section.node, name), "ui.Edit_" + name);
    }
}

void AddOperations(menu::Section section) {
    section.Half(ui::Button(section.node, "ui.Edit_Delete", ui::Hue::Red, {270, 80}));
    section.Half(ui::Button(section.node, "ui.Edit_Duplicate", ui::Hue::Green, {270, 80}));
}

}  // namespace

void BuildLevelDesignManager(Node root) {
    root.Add<LevelDesignManager>();
    auto& editMenu = root.Add<LevelEditMenu>();
    // The callback holds a reference to the menu component, so it must not run after the root is
    // gone.
    const Node content =
        menu::Window(root, "EditMenuScrollView", "ui.Edit_Title", [&editMenu] { editMenu.OnButton_Setting(true); });
    AddLevels({content, "Levels"});
    AddNormas({content, "Normas"});
    AddScores({content, "Scores"});
    AddOperations({content, "Operations"});
}

}  // namespace hx
