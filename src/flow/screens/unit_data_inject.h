#pragma once

#include "engine/scene/component.h"

namespace hx {

class Image;
class Label;

// Shows a unit of the catalogue in whichever of its fields are set.
class UnitDataInject : public Component {
public:
    Ref<Image> unitImage, blockImage;
    // The whole figure, where `unitImage` is the portrait.
    Ref<Image> unitFigure;
    Ref<Label> unitName, unitSource, unitSkillDescription;

    int unitId() const { return shownId; }
    void SetUnitId(int id);

private:
    int shownId = 0;
};

}  // namespace hx
