/*
 * Reads and changes settings by name, applies the rule presets and passes debug flags on. Set
 * finds a row of a static table, writes the member it points to and then runs the row's follow-up,
 * if it has one. Presets assign the members directly and refresh the unit costs themselves. Debug
 * menu listeners are held beside a reference to their component, and dead ones are dropped before
 * the list is used.
 */
#include <stdexcept>

#include "board/unit_ctrl.h"
#include "data/game_env.h"
#include "framework/collections.h"
#include "framework/debug.h"

namespace hx {

std::span<const GameEnv::Setting> GameEnv::Settings() {
    // Static, because the returned span and the pointers from FindSetting refer to it after the
    // call. A member without a row, such as numLevelId, can't be reached by name. SetDebugMenu
    // relies on the exact name "isDebugMenu" and would throw if that row were renamed.
    static constexpr Setting settings[] = {
        {"isTapBlock", &GameEnv::isTapBlock},
        {"isTraceUnit", &GameEnv::isTraceUnit},
        {"isTraceOnlyUnit", &GameEnv::isTraceOnlyUnit},
        {"isUnitHeart", &GameEnv::isUnitHeart},
        {"isConnectUnit", &GameEnv::isConnectUnit},
        {"isNoInvolveUnit", &GameEnv::isNoInvolveUnit},
        {"isNoSlipDown", &GameEnv::isNoSlipDown},
        {"isBreakVoidMech", &GameEnv::isBreakVoidMech},
        {"isBreakUnitMech", &GameEnv::isBreakUnitMech},
        {"numTraceMin", &GameEnv::numTraceMin},
        {"numSGMin", &GameEnv::numSGMin},
        {"numSkillHeart", &GameEnv::numSkillHeart},
        {"numUniUnitCost", &GameEnv::numUniUnitCost, &GameEnv::RefreshUnitCosts},
        {"numUnitCostStep", &GameEnv::numUnitCostStep},
        {"numStarScore1", &GameEnv::numStarScore1},
        {"numStarScore2", &GameEnv::numStarScore2},
        {"numStarScore3", &GameEnv::numStarScore3},
        {"numBonusSplit", &GameEnv::numBonusSplit},
        {"numCoinDenominator", &GameEnv::numCoinDenominator},
        {"isAutoAbsorbSkill", &GameEnv::isAutoAbsorbSkill},
        {"isChainGem", &GameEnv::isChainGem},
        {"isLevitateUnit", &GameEnv::isLevitateUnit},
        {"isMostShapesOnly", &GameEnv::isMostShapesOnly},
        {"isGoodWordEachTime", &GameEnv::isGoodWordEachTime},
        {"isCountEachMech", &GameEnv::isCountEachMech},
        {"isMegamiUnitSkill", &GameEnv::isMegamiUnitSkill},
        {"isUnitHeartSkill", &GameEnv::isUnitHeartSkill},
        {"isAllSkills", &GameEnv::isAllSkills},
        {"isCoinNeverDup", &GameEnv::isCoinNeverDup},
        {"isBetaMenu", &GameEnv::isBetaMenu},
        {"isDebugPrint", &GameEnv::isDebugPrint, &GameEnv::ForwardDebugPrint},
        {"isDebugStatus", &GameEnv::isDebugStatus},
        {"isDebugMenu", &GameEnv::isDebugMenu, &GameEnv::NotifyDebugMenu},
        {"numUnitSSize", &GameEnv::numUnitSSize},
        {"numUnitSPosY", &GameEnv::numUnitSPosY},
        {"numBlockSize", &GameEnv::numBlockSize},
        {"isAutoTile", &GameEnv::isAutoTile},
        {"isMaskBgTile", &GameEnv::isMaskBgTile},
        {"isShowNavBar", &GameEnv::isShowNavBar, &GameEnv::ApplyNavBar},
        {"isEditMode", &GameEnv::isEditMode},
    };
    return settings;
}

const GameEnv::Setting* GameEnv::FindSetting(std::string_view name) {
    const auto settings = Settings();
    return FindBy(settings, &Setting::name, name);
}

int GameEnv::Get(const Setting& setting) const {
    return std::visit([this](auto field) { return int(this->*field); }, setting.field);
}

void GameEnv::Set(const Setting& setting, int value) {
    // A switch stores any value but 0 as true, so setting 5 reads back as 1.
    std::visit([&](auto field) { this->*field = value; }, setting.field);
    // Comes after the write, since the follow-ups read the new value. It runs even when the value
    // stays the same.
    if (setting.apply) (this->*setting.apply)();
}

void GameEnv::Set(std::string_view name, int value) {
    const Setting* setting = FindSetting(name);
    if (!setting) throw std::out_of_range(Format("There is no setting \"{0}\"", name));
    Set(*setting, value);
}

// What the presets differ in.
struct GameEnv::Preset {
    // Sets both isTapBlock and isNoInvolveUnit.
    bool taps;
    // Units are traced to set them off and have no hearts; or else they match by themselves.
    bool tracesUnits;
    int numSGMin;
    int numUniUnitCost;
    int numUnitCostStep;
    // In the developer's words, the same in every language.
    const char* help;
};

void GameEnv::OnTapAutoPresetButton() {
    Apply({true, false, 3, 3, 3, "ブロックをタップで召喚、ユニット３つに並んで自動で起爆、ハート付き"});
}

// The one preset that turns taps off, and the one with 2 instead of 3 for numSGMin.
void GameEnv::OnTracePresetButton() {
    Apply({false, true, 2, 5, 2, "ブロックをなぞって召喚、ユニットをなぞって起爆。並特問題解消"});
}

// Takes taps and numSGMin from the tap preset, and unit tracing and both costs from the trace
// preset.
void GameEnv::OnTapTracePresetButton() {
    Apply({true, true, 3, 5, 2, "ブロックをタップで召喚、ユニットをなぞって起爆（旧方式）"});
}

// Assigns every rule that the presets own, so nothing is left over from the one before. A rule
// added to that group needs a line here too, or it would keep its old value after a switch.
void GameEnv::Apply(const Preset& preset) {
    isTapBlock = isNoInvolveUnit = preset.taps;
    isTraceUnit = isConnectUnit = preset.tracesUnits;
    isUnitHeart = !preset.tracesUnits;
    isTraceOnlyUnit = isNoSlipDown = false;
    isBreakVoidMech = isBreakUnitMech = true;
    numTraceMin = numSkillHeart = 3;
    numSGMin = preset.numSGMin;
    numUniUnitCost = preset.numUniUnitCost;
    numUnitCostStep = preset.numUnitCostStep;
    // The assignments above bypass Set and its follow-up, so units in the scene have to be
    // refreshed here, once the new costs are in place.
    RefreshUnitCosts();
    Set_Description(preset.help);
}

void GameEnv::RefreshUnitCosts() {
    for (UnitCtrl* unit : Scene::Current().FindAll<UnitCtrl>()) unit->DebugUpdateUnitCost();
}

void GameEnv::ForwardDebugPrint() {
    // Adds the component if the scene has none, because the next line uses its instance without a
    // check.
    if (!Scene::Current().FindFirst<Qento::Debug>()) object().Add<Qento::Debug>();
    Qento::Debug::Instance()->isDebugPrint = isDebugPrint;
}

void GameEnv::AddDebugMenuListener(IDebugMenuChange* idmc) {
    DropDeadListeners();
    // A listener that is already known is neither added nor told again.
    if (FindBy(idmcs, &DebugMenuListener::idmc, idmc)) return;
    // The cast to a reference throws std::bad_cast for a listener that is not a component, so
    // nothing is added in that case.
    idmcs.push_back({dynamic_cast<Component&>(*idmc), idmc});
    idmc->ChangeDebugMenu(isDebugMenu);
}

void GameEnv::NotifyDebugMenu() {
    DropDeadListeners();
    // A screen may make another one, which joins the list.
    for (const auto& [screen, idmc] : std::vector(idmcs)) {
        Log::Info("ChangeDebugMenu:{0}:{1}", screen, isDebugMenu);
        // Checked again although the dead were just dropped, since one listener's reaction may
        // destroy a later one in the copied list.
        if (screen) idmc->ChangeDebugMenu(isDebugMenu);
    }
}

void GameEnv::DropDeadListeners() {
    // Judged by the component reference, because idmc is a plain pointer that can't tell whether
    // its object still exists.
    std::erase_if(idmcs, [](const DebugMenuListener& listener) { return !listener.screen; });
}

}  // namespace hx
