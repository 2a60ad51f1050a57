#pragma once

#include <vector>

#include "data/player_data.h"
#include "engine/scene/template.h"
#include "flow/screens/deck_data_refresh.h"

namespace hx {

class ButtonDependencies;
class Label;
class Number;
class SelectUnitButton;
class UnitDataInject;
struct UnitMaster;

// Lists every unit, sells the unlocked ones for coins, and swaps owned ones into the deck. Each change is saved at
// once, and reported to the window's own object and all above it.
class CharacterSelectWindow : public Component, public IDeckDataRefresh {
public:
    Template selectUnitTemplate;
    Ref<Object> unitListTop;
    Ref<UnitDataInject> unitInfo;
    Ref<Number> unitNum, unitMax;
    // The picked unit.
    Ref<UnitDataInject> setUnit;
    Ref<ButtonDependencies> setUnitDecide;
    Ref<ButtonDependencies> coinBuyOpen;
    Ref<Label> coinPrice;
    Ref<Object> unlockExplain;
    Ref<Label> txtUnlockExplain;
    Ref<ButtonDependencies> coinBuyYes;
    // The deck's slots.
    std::vector<Ref<SelectUnitButton>> unitSetButtons;

    void DeckDataRefresh() override;
    void DeckDataRefreshs();
    // The list's entry at an index, made when missing. A negative id hides it.
    Ref<SelectUnitButton> GetAndSetActiveUnitButton(int index, int unitId, Inventory::UnitState state);

    void SetupUnitInfo(int unitId);
    void SetupSetUnit(int unitId, Inventory::UnitState state);
    void ChangeUnitSetView(Inventory::UnitState state);

private:
    void ShowCounts();
    void SetupDeckSlots(const UnitMaster& picked);
    void SetupPurchase(const UnitMaster& picked);
    void ExplainUnlock(const UnitMaster& picked, Inventory::UnitState state);
    void Swap(int fromId, const UnitMaster& picked);
    void Buy(const UnitMaster& picked);
};

}  // namespace hx
