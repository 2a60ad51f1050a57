/*
 * Connects the developer's settings controls to GameEnv, which holds the values. A table of rows
 * drives most of it: the row's name gives both the control and the setting, Bind sends a user's
 * change to GameEnv, and Show brings the value back in each frame in which the panel is visible.
 * Presets need no refresh of their own for that reason. The shape toggles stand apart, as they
 * work on MasterManager and are read only at the start.
 */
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

// The help lines are the developer's own and read the same in every language.
constexpr const char* strTapBlock = "ブロックをタップで召喚し、ユニットをなぞって起爆する";
constexpr const char* strTraceUnit =
    "フィールドのユニットをなぞって起爆するフラグ。これを入れるとAutoAbsorbSkillはオフに";
constexpr const char* strTraceOnlyUnit = "TraceUnit時ユニット同士以外なぞれない";
constexpr const char* strUnitHeart = "フィールドのユニットはハートの分だけ生き残る";
constexpr const char* strConnectUnit = "ユニット通しをつなげることができる";
constexpr const char* strNoInvolveUnit = "Onならユニットを巻き込んで消せないようになる";
constexpr const char* strNoSlipDown = "Onならブロックやユニットは常に真下に落下する";
constexpr const char* strBreakVoidMech = "Onならブロックが無いメカを爆風で壊せる";
constexpr const char* strBreakUnitMech = "Onなら生き残るユニットの下のメカも壊せる";
constexpr const char* strTraceMin = "トレース成立の最低ブロック数";
constexpr const char* strSGMin = "まとめ消し成立の最低ブロック数";
constexpr const char* strSkillHeart = "スキルが使えるハートの数";
constexpr const char* strUniUnitCost = "ユニットのコストを指定数値で統一します";
constexpr const char* strUnitCostStep = "ユニットのコストのきざみを増減します";
constexpr const char* strStarScore1 = "星1獲得のスコア%";
constexpr const char* strStarScore2 = "星2獲得のスコア%";
constexpr const char* strStarScore3 = "星3獲得のスコア%";
constexpr const char* strBonusSplit = "ボーナスタイム分割数";
constexpr const char* strCoinDenominator = "コインが振ってくる確率の分母";
constexpr const char* strDebugPrint = "デバッグ表示(赤)ON/OFF";
constexpr const char* strDebugStatus = "デバッグステータス表示ON/OFF";
constexpr const char* strDebugMenu = "デバッグメニュー表示 ON/OFF";
constexpr const char* strUnitSSize = "ユニットSのサイズ(720x1280におけるドット数)";
constexpr const char* strUnitSPosY = "ユニットSのY軸偏心(720x1280におけるドット数)";
constexpr const char* strBlockSize = "ブロックのサイズ(720x1280におけるドット数)";

// The slider TraceMin gives numTraceMin and the toggle TapBlock gives isTapBlock. GameEnv must
// have a setting of that name, since Show uses the result of the search without testing it.
std::string SettingOf(const SettingsPanel::Row& row) { return (row.IsSlider() ? "num" : "is") + row.name; }

}  // namespace

std::span<const SettingsPanel::Row> SettingsPanel::Rows() {
    // The table is static because the listeners made in Bind keep references to its rows and run
    // long after the start. The rows with two numbers are sliders, and a row without a help text
    // leaves the help line as it is when its control changes.
    static const Row rows[] = {
        {"Rules", "TapBlock", strTapBlock},
        {"Rules", "TraceUnit", strTraceUnit},
        {"Rules", "TraceOnlyUnit", strTraceOnlyUnit},
        {"Rules", "UnitHeart", strUnitHeart},
        {"Rules", "ConnectUnit", strConnectUnit},
        {"Rules", "NoInvolveUnit", strNoInvolveUnit},
        {"Rules", "NoSlipDown", strNoSlipDown},
        {"Rules", "BreakVoidMech", strBreakVoidMech},
        {"Rules", "BreakUnitMech", strBreakUnitMech},
        {"Rules", "TraceMin", strTraceMin, 1, 9},
        {"Rules", "SGMin", strSGMin, 1, 9},
        {"Rules", "SkillHeart", strSkillHeart, 1, 3},
        {"Rules", "UniUnitCost", strUniUnitCost, 1, 12},
        {"Rules", "UnitCostStep", strUnitCostStep, 0, 6},
        {"Rules", "StarScore1", strStarScore1, 1, 100},
        {"Rules", "StarScore2", strStarScore2, 1, 100},
        {"Rules", "StarScore3", strStarScore3, 1, 100},
        {"Rules", "BonusSplit", strBonusSplit, 1, 50},
        {"Rules", "CoinDenominator", strCoinDenominator, 1, 1000},
        {"Debugs", "DebugPrint", strDebugPrint},
        {"Debugs", "DebugStatus", strDebugStatus},
        {"Debugs", "DebugMenu", strDebugMenu},
        {"Debugs", "EditMode"},
        {"Debugs", "AutoTile"},
        {"Debugs", "MaskBgTile"},
        {"Debugs", "ShowNavBar"},
        {"Debugs", "UnitSSize", strUnitSSize, 60, 160},
        {"Debugs", "UnitSPosY", strUnitSPosY, -30, 30},
        {"Debugs", "BlockSize", strBlockSize, 60, 130},
    };
    return rows;
}

void SettingsPanel::OnStart() {
    SettingScrollView = Node(object()).Find("Canvas/SettingScrollView");
    const Ref<HelpLine> help = Node(object()).Find("Canvas/Description");
    // Help texts reach the line through GameEnv's event, so code that knows only GameEnv can show
    // one too.
    GameEnv::Instance()->described.Listen(*this, [help](const std::string& text) { help->Show(text); });
    for (const Row& row : Rows()) Bind(row);
    BindPresets();
    BindShapes();
}

// Presets and the flow change the values too, so the controls follow them in every frame in which they can be seen.
void SettingsPanel::OnFrameEnd() {
    // The visibility is settled first, so a panel that opens in this frame already shows the
    // current values, and a hidden one costs no refresh.
    SettingScrollView->SetActive(GameEnv::Instance()->IsSettingShown());
    if (!SettingScrollView->IsActiveSelf()) return;
    for (const Row& row : Rows()) Show(row);
}

void SettingsPanel::Bind(const Row& row) {
    // Serves the slider's float and the toggle's bool alike: 7.9 is stored as 7 and true as 1. The
    // next Show then puts the whole number back on the slider.
    const auto change = [&row](auto value) {
        GameEnv::Instance()->Set(SettingOf(row), int(value));
        if (row.help) GameEnv::Instance()->Set_Description(row.help);
    };
    if (row.IsSlider()) {
        ControlOf(row).Get<Slider>().onValueChanged.Listen(*this, change);
    } else {
        ControlOf(row).Get<Toggle>().onValueChanged.Listen(*this, change);
    }
}

// The controls must be set silently here. Otherwise a refresh that alters a control would run the
// listener from Bind, which would store the value again and bring up the row's help text without
// any action by the user.
void SettingsPanel::Show(const Row& row) {
    const int value = GameEnv::Instance()->Get(*GameEnv::FindSetting(SettingOf(row)));
    const Node control = ControlOf(row);
    // A toggle counts any value other than 0 as on, and it has no number to show in a label.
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
    // A click changes only GameEnv; the controls catch up at the end of the frame.
    for (const auto& [path, apply] : presets) {
        FindInSetting(path).Get<Button>().onClick.Listen(*this, [apply] { (*GameEnv::Instance().*apply)(); });
    }
}

// A toggle that is on switches its shape off.
void SettingsPanel::BindShapes() {
    // The states are read once, unlike the rows above, so a shape that is switched elsewhere later
    // does not move its toggle here.
    for (const auto& [type, isDisabled] : MasterManager::Instance()->GetShapeDisableStatus()) {
        // The node under Shapes must bear the name of the enum value, while the visible label
        // comes from MasterManager.
        const Node control = FindInSetting("Shapes").Find(EnumName(type));
        control.Find("Label").Get<Label>().text = MasterManager::Instance()->GetShapeName(type);
        auto& toggle = control.Get<Toggle>();
        // Set silently, so that filling in the starting state does not reload any shape.
        toggle.SetSilently(isDisabled);
        toggle.onValueChanged.Listen(*this,
                                     [type](bool isOn) { MasterManager::Instance()->SetAndReloadShape(type, isOn); });
    }
}

}  // namespace hx
