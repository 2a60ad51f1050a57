/*
 * Puts the game environment on a root node and builds the settings window for it. BuildGameEnv
 * makes one section after another, and each helper fills its own from code or from a data table.
 * The nodes carry the names of the settings, shapes and triggers they stand for.
 */
#include "content/editor/editor_screens.h"
#include "content/editor/menu_parts.h"
#include "content/ui/ui.h"
#include "data/data_asset_loader.h"
#include "data/game_env.h"
#include "editor/developer_triggers.h"
#include "editor/settings_panel.h"
#include "engine/scene/scene.h"
#include "engine/ui/input_field.h"

namespace hx {
namespace {

constexpr Vec2 checkBoxSize{menu::rowWidth / 2, 60};
constexpr Vec2 triggerValueSize{210, menu::controlSize.y};

void AddPresets(menu::Section section) {
    // The three buttons share one row, with their middles a third of its width apart: about -193,
    // 0 and 193. At 186 wide they leave a gap of some 7.
    float x = -menu::rowWidth / 3;
    const float y = section.NewRow(menu::rowHeight);
    for (const std::string name : {"TapAuto", "Trace", "TapTrace"}) {
        ui::Button(section.node, "ui.Preset_" + name, ui::Hue::Blue, {186, 62}).At(Anchor::top, {x, y});
        x += menu::rowWidth / 3;
    }
}

void AddRows(menu::Section section) {
    for (const SettingsPanel::Row& row : SettingsPanel::Rows()) {
        // The section's name doubles as the filter, so the names given in BuildGameEnv must equal
        // the groups in the table. A row of another group gets no control.
        if (row.group != section.node->name) continue;
        // A slider takes a whole row and a check box half of one. A check box, a slider and a
        // check box thus fill three rows.
        row.IsSlider() ? section.Slider(row.name, row.min, row.max)
                       : section.Half(ui::CheckBox(section.node, row.name, row.name, checkBoxSize));
    }
}

void AddShapes(menu::Section section) {
    for (const ShapeMaster& shape : DataAssetLoader::GetShapeMasters()) {
        section.Half(ui::CheckBox(section.node, std::string(EnumName(shape.type)), "", checkBoxSize));
    }
}

Node TriggerRow(menu::Section& section, const std::string& name) {
    return section.Captioned(section.node.Child(name).Size(menu::controlSize), "ui.Trigger_" + name);
}

Node WithGo(Node row) {
    // Flush with the right end of the control: 330 less 110 leaves 220, which holds the 210 wide
    // value with 10 to spare.
    ui::Button(row, "ui.Trigger_Go", ui::Hue::Green, {110, 58}).At(Anchor::right, {-55, 0});
    return row;
}

void AddValue(Node row, const char* text) {
    const Node field = menu::NumberField(row, "Value", triggerValueSize).At(Anchor::left, {triggerValueSize.x / 2, 0});
    field.Get<InputField>().SetSilently(text);
}

void AddTriggers(menu::Section section) {
    section.node.Add<DeveloperTriggers>();
    WithGo(TriggerRow(section, "DecStamina"));
    AddValue(WithGo(TriggerRow(section, "InfinityStamina")), "3600");
    WithGo(TriggerRow(section, "RecoverMovie"));
    AddValue(WithGo(TriggerRow(section, "AddCoin")), "1000");
    ui::Dropdown(WithGo(TriggerRow(section, "UnlockUnit")), "Unit", triggerValueSize)
        .At(Anchor::left, {triggerValueSize.x / 2, 0});
    // These two rows have no Go button, so their lists take the full width of a control.
    ui::Dropdown(TriggerRow(section, "Requirement"), "Type", menu::controlSize);
    ui::Dropdown(TriggerRow(section, "RequirementTarget"), "Target", menu::controlSize);
    AddValue(WithGo(TriggerRow(section, "IncAchievement")), "1");
}

}  // namespace

void BuildGameEnv(Node root) {
    auto& env = root.Add<GameEnv>();
    // The copy that a reload makes removes itself at once, so it needs no panel.
    if (Scene::Current().FindFirst<SettingsPanel>()) return;

    // Added before the next root is built, so that the check above finds it.
    root.Add<SettingsPanel>();
    const Node content =
        menu::Window(root, "SettingScrollView", "ui.Setting_Title", [&env] { env.OnButton_Setting(true); });
    AddPresets({content, "Presets"});
    AddRows({content, "Rules"});
    AddRows({content, "Debugs"});
    AddShapes({content, "Shapes"});
    AddTriggers({content, "Triggers"});
}

}  // namespace hx
