#pragma once

#include "data/player_data.h"
#include "engine/scene/component.h"

namespace hx {

class Button;
class Image;
class UnitDataInject;

// A unit to pick, with one look for each state of ownership.
class SelectUnitButton : public Component {
public:
    Ref<UnitDataInject> A, B, C, D, E;
    // The mark of a unit in the deck.
    Ref<Image> flag;

    Ref<Button> button() const;
    void SetUnitData(int unitId, Inventory::UnitState state);
};

}  // namespace hx
