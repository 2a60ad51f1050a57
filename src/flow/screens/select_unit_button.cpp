/*
 * Shows a unit through one of five looks, chosen by its state of ownership.
 */
#include "flow/screens/select_unit_button.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "flow/screens/unit_data_inject.h"

namespace hx {

Ref<Button> SelectUnitButton::button() const { return object().Get<Button>(); }

void SelectUnitButton::SetUnitData(int unitId, Inventory::UnitState state) {
    using enum Inventory::UnitState;
    for (const auto& [look, lookState] :
         {std::pair{A, A_Equip}, {B, B_Have}, {C, C_Unlocked}, {D, D_Locked}, {E, E_ComingSoon}}) {
        // Hidden looks get the id too, so none keeps an earlier unit.
        look->SetUnitId(unitId);
        look->object().SetActive(state == lookState);
    }
    // The mark is optional, and follows the equipped state alone.
    if (flag) flag->SetEnabled(state == A_Equip);
}

}  // namespace hx
