/*
 * Lists the default units sorted by the player's state of each, and lets the player equip or buy
 * the one that is clicked. DeckDataRefresh draws the list; a click runs SetupSetUnit, which
 * prepares the deck slots, the purchase and the unlock text for that unit. Swap and Buy change the
 * player data and call DeckDataRefreshs, which climbs the parents and so leads back to a fresh
 * list. Both test the state again when clicked, because the one caught in a list button dates from
 * the last redraw.
 */
#include "flow/screens/character_select_window.h"

#include <algorithm>

#include "data/achievement_controller.h"
#include "data/game_env.h"
#include "data/master_manager.h"
#include "data/player_data_manager.h"
#include "data/unit_master.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "flow/screens/select_unit_button.h"
#include "flow/screens/unit_data_inject.h"
#include "framework/button_dependencies.h"
#include "framework/number.h"

namespace hx {
namespace {

using enum Inventory::UnitState;

// A unit without a player record counts as Error, which is neither owned nor for sale.
Inventory::UnitState StateOf(const SerializableGuid& guid) {
    const UnitInfo* info = PlayerDataManager::Instance()->GetUnitInfo(guid);
    return info ? info->state : Error;
}

bool IsOwned(Inventory::UnitState state) { return state == A_Equip || state == B_Have; }

bool CanBuy(const UnitMaster& unit) {
    return StateOf(unit.guid) == C_Unlocked && PlayerDataManager::Instance()->CheckCoin(unit.coinPrice);
}

// The first achievement whose reward unlocks this unit explains it; a unit that none unlocks gets
// the fallback text.
std::string HowToUnlock(const AchievementController& controller, const UnitMaster& unit) {
    for (const Achievement& achievement : controller.achievements) {
        const Reward& reward = achievement.reward();
        if (reward.type == Reward::Type::ユニットをアンロック && reward.targetGuid == unit.guid)
            return achievement.description();
    }
    return "Coming Soon";
}

}  // namespace

void CharacterSelectWindow::DeckDataRefresh() {
    auto units = MasterManager::Instance()->GetDefaultUnitInfos();
    // The player's state must be filled in before the sort, which goes by it. Being stable, the
    // sort keeps the master's order among units of equal state.
    for (UnitInfo& unit : units) unit.state = StateOf(unit.guid);
    std::ranges::stable_sort(units, {}, &UnitInfo::state);

    for (int index = 0; index < std::ssize(units); ++index) {
        const int unitId = MasterManagerExtentions::ToUnitId(units[index].guid);
        const auto state = units[index].state;
        const auto button = GetAndSetActiveUnitButton(index, unitId, state)->button();
        // Entries are reused from one refresh to the next, so the click must be replaced along
        // with the unit they show.
        button->onClick.Replace(*this, [this, unitId, state] { SetupSetUnit(unitId, state); });
        button->interactable = state != E_ComingSoon;
    }
    // Entries left from a longer list are hidden, not destroyed: with 5 units and 8 entries, 5 to
    // 7 are switched off.
    for (int index = std::ssize(units); index < std::ssize(unitListTop->children()); ++index) {
        GetAndSetActiveUnitButton(index, -1, Error);
    }
    ShowCounts();
}

Ref<SelectUnitButton> CharacterSelectWindow::GetAndSetActiveUnitButton(int index, int unitId,
                                                                       Inventory::UnitState state) {
    Ref<SelectUnitButton> entry;
    if (index < std::ssize(unitListTop->children())) {
        entry = unitListTop->children()[index]->Get<SelectUnitButton>();
    } else if (unitId >= 0) {
        entry = Spawn<SelectUnitButton>(selectUnitTemplate, unitListTop.Get());
    }
    if (!entry) return nullptr;
    if (unitId >= 0) entry->SetUnitData(unitId, state);
    entry->object().SetActive(unitId >= 0);
    return entry;
}

void CharacterSelectWindow::ShowCounts() {
    int owned = 0, available = 0;
    for (const UnitInfo* unit : PlayerDataManager::Instance()->GetUnitInfos()) {
        owned += IsOwned(unit->state);
        // Locked units count as available too: one equipped, one held, one locked and one coming
        // soon show as 2 of 3.
        available += unit->state != E_ComingSoon;
    }
    unitNum->SetValue(owned);
    unitMax->SetValue(available);
}

void CharacterSelectWindow::SetupUnitInfo(int unitId) { unitInfo->SetUnitId(unitId); }

void CharacterSelectWindow::SetupSetUnit(int unitId, Inventory::UnitState state) {
    const UnitMaster* picked = MasterManager::Instance()->GetUnitMaster(unitId);
    if (!picked) return;
    setUnit->SetUnitId(unitId);
    setUnitDecide->GetButton()->interactable = StateOf(picked->guid) != A_Equip;
    SetupDeckSlots(*picked);
    SetupPurchase(*picked);
    ExplainUnlock(*picked, state);
    ChangeUnitSetView(state);
}

// A save may hold more or fewer equipped units than there are slots.
void CharacterSelectWindow::SetupDeckSlots(const UnitMaster& picked) {
    const auto equipped = PlayerDataManager::Instance()->GetEquipUnitIds();
    for (size_t slot = 0; slot < unitSetButtons.size(); ++slot) {
        // With three slots and two equipped ids the last slot is hidden; with four ids the fourth
        // gets no slot.
        unitSetButtons[slot]->object().SetActive(slot < equipped.size());
        if (slot >= equipped.size()) continue;
        const int fromId = equipped[slot];
        unitSetButtons[slot]->SetUnitData(fromId, A_Equip);
        // The handler keeps a reference to the master's record, not a copy, so that record must
        // stay in place while the button can be clicked.
        unitSetButtons[slot]->button()->onClick.Replace(*this, [this, fromId, &picked] { Swap(fromId, picked); });
    }
}

void CharacterSelectWindow::SetupPurchase(const UnitMaster& picked) {
    coinPrice->text = GameEnv::Instance()->isBetaMenu
                          ? Format("{0}\n{1}\n{2}", picked.unitId, picked.unitName, picked.coinPrice)
                          : std::to_string(picked.coinPrice);
    coinBuyOpen->GetButton()->interactable = CanBuy(picked);
    coinBuyYes->GetButton()->onClick.Replace(*this, [this, &picked] { Buy(picked); });
}

void CharacterSelectWindow::ExplainUnlock(const UnitMaster& picked, Inventory::UnitState state) {
    const auto controller = AchievementController::Instance();
    const bool isExplained = state == D_Locked && controller;
    unlockExplain->SetActive(isExplained);
    if (isExplained) txtUnlockExplain->text = HowToUnlock(*controller, picked);
}

void CharacterSelectWindow::ChangeUnitSetView(Inventory::UnitState state) {
    setUnitDecide->SetActive(IsOwned(state));
    coinBuyOpen->SetActive(!IsOwned(state));
}

void CharacterSelectWindow::Swap(int fromId, const UnitMaster& picked) {
    const auto player = PlayerDataManager::Instance();
    // The old unit leaves the deck before the new one enters. If the picked unit is not held, or
    // the old one cannot be taken out, nothing is equipped or saved.
    if (StateOf(picked.guid) != B_Have || !player->EquipUnit(fromId, false, false)) return;
    player->EquipUnit(picked.unitId, true, false);
    PlayerDataManager::Save();
    DeckDataRefreshs();
}

void CharacterSelectWindow::Buy(const UnitMaster& picked) {
    if (!CanBuy(picked)) return;
    // Paying saves, so it comes last: the unit and the coins are then stored together.
    PlayerDataManager::Instance()->GetUnit(picked.guid, true);
    PlayerDataManager::Instance()->AddCoin(-picked.coinPrice);
    // The refresh below redraws the list but not this choice of buttons, which would otherwise
    // still offer the purchase.
    ChangeUnitSetView(B_Have);
    DeckDataRefreshs();
}

void CharacterSelectWindow::DeckDataRefreshs() {
    for (const Object* at = &object(); at; at = at->parent()) {
        if (auto* listener = at->Peek<IDeckDataRefresh>()) {
            Log::Info("{0}: DeckDataRefresh()", *at);
            listener->DeckDataRefresh();
        }
    }
}

}  // namespace hx
