#include "editor/settings_panel.h"

#include "data/game_env.h"
#include "data/master_manager.h"
#include "editor/help_line.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace hx {
namespace {

std::string SettingOf(const SettingsPanel::Row& row) { return (row.IsSlider() ? "num" : "is") + row.name; }

}  // namespace

std::span<const SettingsPanel::Row> SettingsPanel::Rows() {
    static const Row rows[] = {
        {"Rules", "TapBlock"},
        {"Rules", "TraceUnit"},
        {"Rules", "TraceOnlyUnit"},
        {"Rules", "UnitHeart"},
        {"Rules", "ConnectUnit"},
        {"Rules", "NoInvolveUnit"},
        {"Rules", "NoSlipDown"},
        {"Rules", "BreakVoidMech"},
        {"Rules", "BreakUnitMech"},
        {"Rules", "TraceMin", 1, 9},
        {"Rules", "SGMin", 1, 9},
        {"Rules", "SkillHeart", 1, 3},
        {"Rules", "UniUnitCost", 1, 12},
        {"Rules", "UnitCostStep", 0, 6},
        {"Rules", "StarScore1", 1, 100},
        {"Rules", "StarScore2", 1, 100},
        {"Rules", "StarScore3", 1, 100},
        {"Rules", "BonusSplit", 1, 50},
        {"Rules", "CoinDenominator", 1, 1000},
        {"Debugs", "DebugPrint"},
        {"Debugs", "DebugStatus"},
        {"Debugs", "DebugMenu"},
        {.group = "Debugs", .name = "EditMode", .hasHelp = false},
        {.group = "Debugs", .name = "AutoTile", .hasHelp = false},
        {.group = "Debugs", .name = "MaskBgTile", .hasHelp = false},
        {.group = "Debugs", .name = "ShowNavBar", .hasHelp = false},
        {"Debugs", "UnitSSize", 60, 160},
        {"Debugs", "UnitSPosY", -30, 30},
        {"Debugs", "BlockSize", 60, 130},
    };
    return rows;
}

void SettingsPanel::OnStart() {
    SettingScrollView = Node(object()).Find("Canvas/SettingScrollView");
    const Ref<HelpLine> help = Node(object()).Find("Canvas/Description");
    GameEnv::Instance()->described.Listen(*this, [help](const std::string& text) { help->Show(text); });
    for (const Row& row : Rows()) Bind(row);
    BindPresets();
    BindShapes();
}

// Presets and the flow change the values too, so the controls follow them in every frame in which they can be seen.
void SettingsPanel::OnFrameEnd() {
    SettingScrollView->SetActive(GameEnv::Instance()->IsSettingShown());
    if (!SettingScrollView->IsActiveSelf()) return;
    for (const Row& row : Rows()) Show(row);
}

void SettingsPanel::Bind(const Row& row) {
    const auto change = [&row](auto value) {
        GameEnv::Instance()->Set(SettingOf(row), int(value));
        if (row.hasHelp) GameEnv::Instance()->Set_Description(Localize("ui.Setting_" + row.name));
    };
    if (row.IsSlider()) {
        ControlOf(row).Get<Slider>().onValueChanged.Listen(*this, change);
    } else {
        ControlOf(row).Get<Toggle>().onValueChanged.Listen(*this, change);
    }
}

void SettingsPanel::Show(const Row& row) {
    const int value = GameEnv::Instance()->Get(*GameEnv::FindSetting(SettingOf(row)));
    const Node control = ControlOf(row);
    if (!row.IsSlider()) return control.Get<Toggle>().SetSilently(value != 0);
    control.Get<Slider>().SetSilently(float(value));
    control->GetBelow<Label>()->text = Format("{0}:{1}", row.name, value);
}

void SettingsPanel::BindPresets() {
    constexpr std::pair<const char*, void (GameEnv::*)()> presets[] = {
        {"Presets/TapAuto", &GameEnv::OnTapAutoPresetButton},
        {"Presets/Trace", &GameEnv::OnTracePresetButton},
        {"Presets/TapTrace", &GameEnv::OnTapTracePresetButton},
    };
    for (const auto& [path, apply] : presets) {
        FindInSetting(path).Get<Button>().onClick.Listen(*this, [apply] { (*GameEnv::Instance().*apply)(); });
    }
}

// A toggle that is on switches its shape off.
void SettingsPanel::BindShapes() {
    for (const auto& [type, isDisabled] : MasterManager::Instance()->GetShapeDisableStatus()) {
        const Node control = FindInSetting("Shapes").Find(EnumName(type));
        control.Find("Label").Get<Label>().text = MasterManager::Instance()->GetShapeName(type);
        auto& toggle = control.Get<Toggle>();
        toggle.SetSilently(isDisabled);
        toggle.onValueChanged.Listen(*this,
                                     [type](bool isOn) { MasterManager::Instance()->SetAndReloadShape(type, isOn); });
    }
}

}  // namespace hx
