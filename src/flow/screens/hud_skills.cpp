/*
 * Fills the skill slots of the stage display and handles their clicks and uses. ResetLSkills and
 * ResetISkills attach a skill to each button and must follow Restart, which sizes the slots. Other
 * methods find a slot by its skill through IndexIn and ignore a skill that has none. A booster
 * click also starts the phase that StepPhase carries on each frame, turning the chosen button to
 * its back while the window is open.
 */
#include <algorithm>

#include "data/item_master.h"
#include "data/player_data_manager.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "flow/screens/booster_button_ctrl.h"
#include "flow/screens/hud_canvas.h"
#include "framework/audio_manager.h"
#include "framework/image_manager.h"
#include "framework/number.h"
#include "framework/one_shot_animator.h"
#include "skills/skill.h"
#include "skills/skill_classes.h"
#include "stage/deck_manager.h"
#include "stage/status_manager.h"

namespace hx {

void HUDCanvas::ResetLSkills() {
    const std::vector<UnitDataPtr> units = DeckManager::Instance()->GetBaseUnits();
    // Units beyond the slots are left out, and slots beyond the units stay empty.
    for (size_t i = 0; i < std::min(units.size(), lSkills.size()); ++i) {
        const UnitDataPtr& unit = units[i];
        Image& image = *LSkillImages[i];
        image.object().SetActive(true);
        image.sprite = ImageManager::GetNormaSprite(unit->picture);

        Skill& skill = AddSkill(image.object(), unit->className, unit->skillData);
        skill.CreateForItem(unit, nullptr);
        // The slot must hold the skill before SetLSkill is called, as that looks the slot up by
        // skill and would otherwise do nothing.
        lSkills[i] = {skill};
        SetLSkill(skill, 0);
        LSkillButtons[i]->onClick.Replace(*this, [this, i] {
            lSkills[i].isClicked = true;
            AudioManager::PlayClick();
            Log::Info("ls click:{0}:{1}", i, true);
        });
        if (i == 0) LSkillButtons[i]->interactable = false;
    }
    for (size_t i = 1; i < LSkillImages.size(); ++i) LSkillImages[i]->object().SetActive(true);
}

void HUDCanvas::ResetISkills() {
    numItemNorma = StatusManager::Instance()->GetItemNormaCount();
    Log::Info("ResetISkills:ItemNorma:{0}:{1}", numItemNorma, isItemNorma());
    for (int i = 0; i < int(iSkills.size()); ++i) {
        const ItemMaster& item = *items[i];
        const ItemInfo* info = PlayerDataManager::Instance()->GetItemInfo(item.guid);
        const int held = info ? info->num : 0;
        // With an item goal of 3, each booster starts with 3 uses whether the player holds 0 or
        // 10.
        const int uses = isItemNorma() ? numItemNorma : held;
        boosterButtons[i]->Restart(
            item, uses, info && info->unlock, [this, i] { OnUseClick(i); }, [this, i] { OnBackClick(i); });

        Skill& skill = AddSkill(boosterButtons[i]->object(), item.className, item.skillData);
        skill.CreateForItem(nullptr, &item);
        iSkills[i] = {skill, uses};
    }
}

int HUDCanvas::IndexIn(const std::vector<Slot>& slots, Ref<Skill> skill) {
    const auto found = std::ranges::find(slots, skill, &Slot::skill);
    // Empty slots hold a null skill, so a null argument could match one; it is turned into -1
    // here.
    return skill && found != slots.end() ? int(found - slots.begin()) : -1;
}

Ref<Skill> HUDCanvas::GetClickedSkill() {
    Ref<Skill> clicked;
    for (Slot& slot : lSkills) {
        // The exchange comes first in the condition so that it runs for each slot. Later clicks
        // are thus dropped, not kept for the next call, and the lowest deck slot wins over the
        // boosters.
        if (std::exchange(slot.isClicked, false) && !clicked) clicked = slot.skill;
    }
    for (Slot& slot : iSkills) {
        // A booster with no uses left loses its click without being returned.
        if (std::exchange(slot.isClicked, false) && !clicked && slot.uses > 0) clicked = slot.skill;
    }
    return clicked;
}

bool HUDCanvas::IsClickedLSkill(Ref<Skill> skill) {
    const int i = IndexIn(lSkills, skill);
    if (i < 0 || !std::exchange(lSkills[i].isClicked, false)) return false;
    Log::Info("ls click recieve:{0}", i);
    return true;
}

Ref<Skill> HUDCanvas::GetSkill(Ref<Skill> skill) const {
    return IndexIn(lSkills, skill) >= 0 || IndexIn(iSkills, skill) >= 0 ? skill : nullptr;
}

Ref<Skill> HUDCanvas::GetLSkill(std::string_view className) const {
    for (const Slot& slot : lSkills) {
        if (slot.skill && slot.skill->className == className) return slot.skill;
    }
    return nullptr;
}

bool HUDCanvas::IsSkillAvailable(Ref<Skill> skill) const {
    const int i = IndexIn(lSkills, skill);
    return i >= 0 ? lSkills[i].uses > 0 : isUseBooster(IndexIn(iSkills, skill));
}

bool HUDCanvas::isUseBooster(int i) const { return IsBooster(i) && iSkills[i].uses > 0; }

void HUDCanvas::SetLSkill(Ref<Skill> skill, int num) {
    const int i = IndexIn(lSkills, skill);
    if (i < 0) return;
    lSkills[i].uses = num;
    LSkillNumbers[i]->SetValue(num);
}

void HUDCanvas::IncLSkill(Ref<Skill> skill) {
    if (const int i = IndexIn(lSkills, skill); i >= 0) SetLSkill(skill, lSkills[i].uses + 1);
}

void HUDCanvas::IncLSkill(std::string_view className) { IncLSkill(GetLSkill(className)); }

void HUDCanvas::SetISkill(int i, int num, bool save) {
    if (!IsBooster(i)) return;
    iSkills[i].uses = num;
    boosterButtons[i]->SetNumber(num);
    // The uses that an item goal lends are not the player's own.
    if (!save || isItemNorma()) return;
    const Ref<PlayerDataManager> player = PlayerDataManager::Instance();
    const ItemInfo* info = player->GetItemInfo(items[i]->guid);
    // AddItem takes a difference: holding 5 and setting 4 adds -1. Without a record the player
    // counts as holding 0.
    player->AddItem(items[i]->guid, num - (info ? info->num : 0));
    PlayerDataManager::Save();
}

void HUDCanvas::IncISkill(int i, int add) {
    if (IsBooster(i)) SetISkill(i, iSkills[i].uses + add, true);
}

void HUDCanvas::DecSkill(Ref<Skill> skill) {
    // Keeps the uses from falling below 0, and also stops a null or unknown skill before className
    // is read below.
    if (!IsSkillAvailable(skill)) return;
    if (const int i = IndexIn(lSkills, skill); i >= 0) return SetLSkill(skill, lSkills[i].uses - 1);
    IncISkill(IndexIn(iSkills, skill), -1);
    // Reached by boosters alone, since a deck skill returns above.
    StatusManager::Instance()->IncItem(skill->className, nullptr);
}

void HUDCanvas::OnUseClick(int i) {
    iSkills[i].isClicked = true;
    phase(Phase::UseBooster);
    // StepPhase reads this index, so it is set first. Stepping at once turns the button within the
    // click, without waiting for the next frame.
    selectedIndex = i;
    StepPhase();
    AudioManager::PlayClick();
    Log::Info("use click:{0}:{1}", i, true);
}

// The stage takes a second click on a skill as its cancellation.
void HUDCanvas::OnBackClick(int i) {
    iSkills[i].isClicked = true;
    CloseBoosterWindow();
    AudioManager::PlayClick();
    Log::Info("back click:{0}:{1}", i, true);
}

void HUDCanvas::CloseBoosterWindow() {
    // This just starts the closing animation; StepPhase returns to None once the window is
    // inactive.
    if (boosterWindow->IsActiveSelf()) BoosterWindowAnime->SetTrigger(AnimeTrigger::TrgWindowOFF);
}

void HUDCanvas::phase(Phase next) { Log::Info("HUDCanvas:Phase:{0}->{1}", std::exchange(currentPhase, next), next); }

void HUDCanvas::StepPhase() {
    const auto showBackOn = [this](int chosen) {
        using Face = BoosterButtonCtrl::Phase;
        for (int i = 0; IsBooster(i); ++i) boosterButtons[i]->SetPhase(i == chosen ? Face::Back : Face::Normal);
    };
    if (currentPhase == Phase::UseBooster) {
        showBackOn(selectedIndex);
        // The window may not be active yet. Waiting for it to close straight away would take that
        // for a closed window and end the phase too early.
        phase(Phase::UseBoosterOpenWait);
    } else if (currentPhase == Phase::UseBoosterOpenWait && boosterWindow->IsActiveSelf()) {
        phase(Phase::UseBoosterWait);
    } else if (currentPhase == Phase::UseBoosterWait && !boosterWindow->IsActiveSelf()) {
        // No button has index -1, so they all turn back to their normal face.
        showBackOn(-1);
        phase(Phase::None);
    }
}

}  // namespace hx
