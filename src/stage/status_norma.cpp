/*
 * Loads the level's goals and counts them down as things vanish. The Inc methods give DecNorma a
 * test, and it lowers each goal that passes through SetNorma, which stores the count at once and
 * lets the display follow. One index serves for the goal, its count in numNormas and its widgets
 * on the head-up display. A count of zero or less means the goal is met, and it may go on falling
 * below zero.
 */
#include <algorithm>

#include "board/mech_db.h"
#include "data/master_manager.h"
#include "engine/ui/image.h"
#include "flow/screens/hud_canvas.h"
#include "framework/image_dependencies.h"
#include "framework/image_manager.h"
#include "framework/number.h"
#include "stage/norma_effect.h"
#include "stage/status_manager.h"

namespace hx {
namespace {

std::vector<const MechData*> MechsOf(const NormaVanish& goal) {
    if (!goal.mech) return {};
    return MasterManager::Instance()->mechDb->GetMechDatasFromGroup(*goal.mech);
}

// Goals beyond the display's slots are still counted, only not drawn.
bool HasWidgets(const HUDCanvas& hud, int idx) {
    return idx < int(hud.normaImages.size()) && idx < int(hud.normaNumbers.size());
}

}  // namespace

// Null removes the goals and the spawn list but leaves moves and counts alone. normaNow is set
// first because SetMoves and SetNorma both read it.
void StatusManager::SetLevelNorma(const NormaData* norma) {
    normaNow = norma ? std::optional(*norma) : std::nullopt;
    spawnNormaIndexs.clear();
    if (!normaNow) return;

    SetMoves(normaNow->steps);
    // GaugeWidthAt divides by this, so it must not be zero.
    numMaxScore = std::max(normaNow->gaugeMaxScore, 1);
    numNormas.resize(std::max(numNormas.size(), normaNow->vanishs.size()));
    for (int i = 0; const NormaVanish& goal : normaNow->vanishs) {
        SetNorma(i, goal.num, nullptr);
        ShowNormaPicture(i);
        // Keeps the index of a goal when at least one mech in its group has dieterm set; goals
        // that start at zero are left out.
        if (goal.num > 0 && std::ranges::any_of(MechsOf(goal), &MechData::dieterm)) spawnNormaIndexs.push_back(i);
        ++i;
    }
    HUDCanvas::Instance()->RefreshNormaLayout();
}

void StatusManager::ShowNormaPicture(int idx) {
    const NormaVanish& goal = normaNow->vanishs[idx];
    const HUDCanvas& hud = *HUDCanvas::Instance();
    if (!HasWidgets(hud, idx) || (!goal.sprite && goal.picture.empty())) return;
    hud.normaImages[idx]->sprite(goal.sprite ? goal.sprite : ImageManager::GetNormaSprite(goal.picture));
    if (goal.shape) hud.normaImages[idx]->SetNativeSize();
}

// Without obj the number changes at once. With it, going from 5 to 4 presets 4 with a difference
// of 1, and that 1 is reflected when the particle lands. A goal already at zero or less sends no
// particle and reflects straight away.
void StatusManager::SetNorma(int idx, int num, Ref<Object> obj) {
    const int preNum = std::exchange(numNormas.at(idx), num);
    const HUDCanvas& hud = *HUDCanvas::Instance();
    if (!HasWidgets(hud, idx)) return;

    Number& number = *hud.normaNumbers[idx];
    const bool isShown = normaNow && idx < int(normaNow->vanishs.size()) && normaNow->vanishs[idx].isEnable();
    number.object().SetActive(isShown);
    hud.normaImages[idx]->SetActive(isShown);
    if (!obj) return number.SetValue(num, num <= 0);

    number.PresetValue(num, preNum - num);
    if (preNum <= 0) {
        number.ReflectValue(preNum - num, true);
    } else {
        LaunchNormaEffect(idx, preNum - num, *obj);
    }
}

void StatusManager::LaunchNormaEffect(int idx, int sub, const Object& from) {
    const Ref<HUDCanvas> hud = HUDCanvas::Instance();
    auto& effect = Spawn<NormaEffect>(normaEffectTemplate);
    effect.object().SetWorldPosition(from.WorldPosition());
    // Runs later, so it holds its own copies and must not capture from, which may be gone by then.
    const auto arrive = [hud, idx, sub] {
        hud->PlayNormaAnime(idx);
        hud->normaNumbers[idx]->ReflectValue(sub, true);
    };
    effect.StartWithArg(arrive, 0, 0, "", false, {}, hud->normaImages[idx]->object().WorldPosition());
    SubmitEffects(effect.object());
}

// Lowers every matching goal, not just the first, and reports each one. If two goals match one
// vanished thing, a talk waiting for 2 such events comes due at once.
void StatusManager::DecNorma(Ref<Object> obj, const std::function<bool(const NormaVanish&)>& matches) {
    for (int i = 0; normaNow && i < int(normaNow->vanishs.size()); ++i) {
        if (!matches(normaNow->vanishs[i])) continue;
        SetNorma(i, numNormas[i] - 1, obj);
        UpdateGameEvent(GameEventTrigger::Type::ノルマが減った, 1);
    }
}

void StatusManager::IncBlocks(Block::Color color, Ref<Object> obj) {
    anBlocks.at(int(color)).Increase();
    DecNorma(obj, [&](const NormaVanish& goal) { return goal.block == color; });
}

void StatusManager::IncUnits(Block::Color color, Ref<Object> obj) {
    anUnits.at(int(color)).Increase();
    // A Colorless goal accepts units of any color, so one unit can lower both its own color's goal
    // and this one.
    DecNorma(obj, [&](const NormaVanish& goal) { return goal.unit == color || goal.unit == Block::Color::Colorless; });
}

void StatusManager::IncMechs(const MechGroup& group, Ref<Object> obj) {
    // Groups without a counter are ignored entirely, goals included; before InitCounters has run
    // that means all of them.
    if (group == MechGroup::None() || int(group) >= int(anMechs.size())) return;
    anMechs[int(group)].Increase();
    DecNorma(obj, [&](const NormaVanish& goal) { return goal.mech == group; });
}

void StatusManager::IncShapes(ShapeType shape, Ref<Object> obj) {
    DecNorma(obj, [&](const NormaVanish& goal) { return goal.shape == shape; });
}

void StatusManager::IncItem(const std::string& itemClassName, Ref<Object> obj) {
    DecNorma(obj, [&](const NormaVanish& goal) { return goal.item == itemClassName; });
}

int StatusManager::GetMechs(const MechGroup& group) const {
    return int(group) < int(anMechs.size()) ? anMechs[int(group)].count : 0;
}

// Gives the amount the first item goal asks for, not what is left: a goal of 10 with 4 to go still
// returns 10.
int StatusManager::GetItemNormaCount() const {
    if (!normaNow) return 0;
    const auto found = std::ranges::find_if(normaNow->vanishs,
                                            [](const NormaVanish& goal) { return goal.item && !goal.item->empty(); });
    return found == normaNow->vanishs.end() ? 0 : found->num;
}

bool StatusManager::IsRemainNormaSpawnMech() const {
    return std::ranges::any_of(spawnNormaIndexs, [&](int idx) { return numNormas[idx] > 0; });
}

// Lists every type in the group of each unmet spawn goal, so goals sharing a group repeat its
// types. Reading normaNow needs no check, as the index list is empty whenever there are no goals.
std::vector<MechType> StatusManager::GetRemainNormaSpawnMechTypes() const {
    std::vector<MechType> types;
    for (const int idx : spawnNormaIndexs) {
        if (numNormas[idx] <= 0) continue;
        for (const MechData* mech : MechsOf(normaNow->vanishs[idx])) types.push_back(mech->type);
    }
    return types;
}

// Without an enabled goal this is false, or such a level would be won on its first check.
bool StatusManager::AreAllNormasMet() const {
    bool hasGoal = false;
    for (size_t i = 0; normaNow && i < normaNow->vanishs.size(); ++i) {
        if (!normaNow->vanishs[i].isEnable()) continue;
        if (numNormas[i] > 0) return false;
        hasGoal = true;
    }
    return hasGoal;
}

}  // namespace hx
