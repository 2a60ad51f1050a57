#pragma once

#include "data/level_map_object.h"

namespace hx {

// One cell of a level's map: an object on each of its four layers.
struct MapPile {
    LevelMapObject Land;
    LevelMapObject Back;
    LevelMapObject Mid;
    LevelMapObject Front;

    MapPile() = default;
    explicit MapPile(LevelMapObject obj) { Set(obj); }

    // Reads one cell of a row, "[LBMF]" or a bare letter, and moves the byte index past it; to -1 past the row's end.
    // A layer that the text leaves out, or gives an unknown letter, holds "_". Throws when the row ends in a bracket.
    static MapPile FromString(std::string_view text, int& index);

    // Puts an object on its own layer. "=" takes all four, and "_" none.
    void Set(LevelMapObject obj);
    void Clear() { *this = {}; }
    LevelMapObject& operator[](MapLayer layer);
    LevelMapObject operator[](MapLayer layer) const { return const_cast<MapPile&>(*this)[layer]; }

    Block::Color GetColor() const { return Mid.ToPair().color(); }
    bool IsBasic() const { return *this == MapPile(); }
    bool IsFringe() const { return *this == MapPile(LevelMapObject::BlockFringe()); }
    std::string ToString() const;
    bool operator==(const MapPile&) const = default;
};

}  // namespace hx
