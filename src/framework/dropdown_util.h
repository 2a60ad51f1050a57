#pragma once

#include "engine/scene/component.h"

namespace hx {

// Puts the list of the dropdown on its object on a sorting layer, whenever it opens.
class DropdownUtil : public Component {
public:
    int dropdownCanvasSortingLayerID = 0;
    int dropdownCanvasOrderInLayer = 0;

private:
    void OnStart() override;
};

}  // namespace hx
