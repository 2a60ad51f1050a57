#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/block.h"
#include "data/map_layer.h"

namespace hx {

enum class LevelMapObjectType { None, Block, Unit, Mech };

// One entry of the registry of map letters. Entries are told apart by their letters alone.
struct LevelMapObjectAttribute {
    // One character, in UTF-8.
    std::string letter;
    MapLayer layer = MapLayer::Land;
    LevelMapObjectType type = LevelMapObjectType::None;
    std::string enumStr;

    bool operator==(const LevelMapObjectAttribute& other) const { return letter == other.letter; }
    std::string ToString() const;
};

// What a map object stands for.
struct LevelMapObjectPair {
    LevelMapObjectType type = LevelMapObjectType::None;
    std::string enumStr;
    MapLayer layer = MapLayer::Land;

    bool IsNone() const { return type == LevelMapObjectType::None; }
    // Colorless for all but blocks and units.
    Block::Color color() const;
    const std::string& mechTypeStr() const { return enumStr; }
    std::string ToString() const;
};

// What stands on one layer of a map cell: an index into the registry, whose fixed entries the mech table adds to.
struct LevelMapObject {
    int enumIndex = 0;

    constexpr LevelMapObject() = default;
    constexpr explicit LevelMapObject(int index) : enumIndex(index) {}
    // Registers the letter, unless it is known already.
    explicit LevelMapObject(const LevelMapObjectAttribute& attribute);

    // "_", the filler of a layer with nothing special on it; "=", outside the field; "~", a cell without a block.
    static constexpr LevelMapObject BlockRandom() { return LevelMapObject(0); }
    static constexpr LevelMapObject BlockFringe() { return LevelMapObject(1); }
    static constexpr LevelMapObject BlockEmpty() { return LevelMapObject(2); }

    static int Count();
    static std::vector<LevelMapObject> GetValues();
    static void Dump();
    static std::optional<LevelMapObject> Find(std::string_view letter);
    // These two throw std::out_of_range for what the registry lacks.
    static LevelMapObject FromInt(int index);
    static LevelMapObject FromLetter(std::string_view letter);

    int ToInt() const { return enumIndex; }
    const LevelMapObjectAttribute& ToAttribute() const;
    LevelMapObjectPair ToPair() const;
    const std::string& ToLetter() const { return ToAttribute().letter; }
    MapLayer layer() const { return ToAttribute().layer; }
    std::string ToName() const;
    std::string ToString() const;
    bool operator==(const LevelMapObject&) const = default;
};

namespace LevelMapObjectAnalyze {
inline LevelMapObjectPair GetPair(LevelMapObject obj) { return obj.ToPair(); }
inline const std::string& GetFirstLetter(LevelMapObject obj) { return obj.ToLetter(); }
inline LevelMapObject GetObjectFromLetter(std::string_view letter) { return LevelMapObject::FromLetter(letter); }
inline MapLayer GetLayer(LevelMapObject obj) { return obj.layer(); }
}  // namespace LevelMapObjectAnalyze

}  // namespace hx
