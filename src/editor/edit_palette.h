#pragma once

#include <array>
#include <optional>
#include <vector>

#include "data/level_map_object.h"
#include "engine/scene/component.h"

namespace hx {

class Toggle;

// The choice of what a tap paints: a toggle for each layer of the map, and the eraser. Choosing the active layer again
// moves on to its next entry. It sits on the parent of the toggles.
class EditPalette : public Component {
public:
    // Related objects that taps on a cell go through, with "_" last.
    using Entry = std::vector<LevelMapObject>;

    // None while the eraser is chosen.
    std::optional<MapLayer> paletteLayer;
    // The entry shown last; null when its colour is not in play.
    const Entry* paletteObjects = nullptr;

    // Builds the entries from the registry of map letters, and chooses Mid.
    void Init();
    // Sorts the registry into the layers' entries.
    void ChangePaletteList();
    // Moves the layer on by add entries and shows the one it comes to.
    void ChangePalette(MapLayer layer, int add);

private:
    struct Palette {
        Ref<Toggle> toggle;
        std::vector<Entry> entries;
        size_t index = 0;
    };

    void OnLayerToggle(MapLayer layer, bool isOn);
    Palette& PaletteOf(MapLayer layer) { return palettes[size_t(layer)]; }

    std::array<Palette, 4> palettes;
};

}  // namespace hx
