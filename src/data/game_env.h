#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/debug_menu_change.h"
#include "engine/core/signal.h"
#include "framework/singleton_behaviour.h"

namespace hx {

// What outlives every reload of the scene: the variants of the rules, the debug flags, the current level, the frame
// rate, and the flags that tell the flow what to do after a reload. None of it is ever stored.
class GameEnv : public SingletonBehaviour<GameEnv> {
public:
    // One named switch or number. A switch reads and takes 0 or 1.
    struct Setting {
        std::string_view name;
        std::variant<bool GameEnv::*, int GameEnv::*> field;
        // What else has to follow a change.
        void (GameEnv::*apply)() = nullptr;

        bool IsSwitch() const { return field.index() == 0; }
    };
    static std::span<const Setting> Settings();
    // By the field's name, such as "isTapBlock"; null when there is none.
    static const Setting* FindSetting(std::string_view name);
    int Get(const Setting& setting) const;
    void Set(const Setting& setting, int value);
    // Throws for an unknown name.
    void Set(std::string_view name, int value);

    // The rules that the presets set. They start as OnTapAutoPresetButton leaves them.
    bool isTapBlock = false;
    bool isTraceUnit = false;
    bool isTraceOnlyUnit = false;
    bool isUnitHeart = false;
    bool isConnectUnit = false;
    bool isNoInvolveUnit = false;
    bool isNoSlipDown = false;
    bool isBreakVoidMech = false;
    bool isBreakUnitMech = false;
    int numTraceMin = 0;
    int numSGMin = 0;
    int numSkillHeart = 0;
    int numUniUnitCost = 0;
    int numUnitCostStep = 0;

    // Percent of the gauge, for a level without thresholds of its own.
    int numStarScore1 = 30;
    int numStarScore2 = 65;
    int numStarScore3 = 90;
    int numBonusSplit = 20;
    int numCoinDenominator = 300;

    bool isAutoAbsorbSkill = false;
    bool isChainGem = false;
    bool isLevitateUnit = false;
    bool isMostShapesOnly = false;
    bool isGoodWordEachTime = true;
    bool isCountEachMech = false;
    bool isMegamiUnitSkill = true;
    bool isUnitHeartSkill = false;
    bool isAllSkills = true;
    bool isCoinNeverDup = true;
    bool isBetaMenu = false;

    bool isDebugPrint = false;
    bool isDebugStatus = false;
    bool isDebugMenu = false;
    // In reference pixels.
    int numUnitSSize = 112;
    int numUnitSPosY = 4;
    int numBlockSize = 100;
    bool isAutoTile = false;
    bool isMaskBgTile = true;
    bool isShowNavBar = true;

    int numLevelId = 0;
    bool isEditMode = false;
    bool isTestPlayMode = false;
    bool isRestart = false;
    bool isGoMap = false;
    bool isRetry = false;

    // In the level editor, and not in one of its test plays.
    bool IsEditing() const { return isEditMode && !isTestPlayMode; }
    // A screen that already shows the new level passes `fromUI`; otherwise the edit menu follows.
    void SetLevelId(int num, bool fromUI);

    void OnTapAutoPresetButton();
    void OnTracePresetButton();
    void OnTapTracePresetButton();

    // Tells the listener the flag at once. It must be a component, and is dropped when it is destroyed.
    void AddDebugMenuListener(IDebugMenuChange* idmc);
    void SetDebugMenu(bool on) { Set("isDebugMenu", on); }

    // Hides the settings panel, or else toggles it. While it is shown the flow stands still.
    void OnButton_Setting(bool off);
    bool IsSettingShown() const { return isSettingShown; }
    // The panel's help line; the empty text hides it.
    void Set_Description(const std::string& text) { described(text); }
    Signal<const std::string&> described;

    // Requests take effect at the end of the frame.
    static void ChangeFps(int fps);
    static void KeepFps60(float sec);
    void ShowNavBar(bool enable);

    // Each of these reloads the scene.
    void OnRestartButton(bool retry);
    void OnTestPlayButton();
    void OnRebootButton();
    void OnGoMapButton();

private:
    struct Preset;
    struct DebugMenuListener {
        Ref<Component> screen;
        IDebugMenuChange* idmc;
    };

    void OnCreate() override;
    void OnStart() override { ForwardDebugPrint(); }
    void OnFrameEnd() override;

    void Apply(const Preset& preset);
    void RefreshUnitCosts();
    void ForwardDebugPrint();
    void NotifyDebugMenu();
    void ApplyNavBar() { ShowNavBar(isShowNavBar); }
    void DropDeadListeners();
    void Reload(bool restart, bool goMap);
    Routine RestartButtonRoutine();

    std::vector<DebugMenuListener> idmcs;
    bool isSettingShown = false;
    int lateChangeFps = 0;
    float fpsKeepTime = 0;
};

}  // namespace hx
