/*
 * Keeps the registry of map letters and translates between a letter, its index and what it stands
 * for. A LevelMapObject holds just the index, and its accessors look up the entry through
 * ToAttribute. Entries are appended and not removed here, so an index stays valid once given out.
 */
#include "data/level_map_object.h"

#include <algorithm>
#include <array>
#include <deque>
#include <stdexcept>

#include "engine/core/local.h"
#include "engine/core/log.h"

namespace hx {
namespace {

// The first three entries must stay in this order, since BlockRandom, BlockFringe and BlockEmpty
// are the fixed indexes 0, 1 and 2.
struct Registry {
    // A deque, so that entries stay where they are when mechs are added.
    std::deque<LevelMapObjectAttribute> entries{
        {"_", MapLayer::Land, LevelMapObjectType::None, "Random"},
        {"=", MapLayer::Land, LevelMapObjectType::None, "Fringe"},
        {"~", MapLayer::Mid, LevelMapObjectType::None, "Empty"},
    };

    // The order of these calls fixes the indexes: with six colours, "r" is 3, "R" is 9, "ｒ" is 15
    // and "Ｒ" is 21, and added entries start at 27.
    Registry() {
        AddColors({"r", "g", "b", "y", "p", "o"}, LevelMapObjectType::Block, "");
        AddColors({"R", "G", "B", "Y", "P", "O"}, LevelMapObjectType::Unit, "");
        AddColors({"ｒ", "ｇ", "ｂ", "ｙ", "ｐ", "ｏ"}, LevelMapObjectType::Unit, "2");
        AddColors({"Ｒ", "Ｇ", "Ｂ", "Ｙ", "Ｐ", "Ｏ"}, LevelMapObjectType::Unit, "3");
    }

    void AddColors(std::array<const char*, Block::colorNum> letters, LevelMapObjectType type, const char* size) {
        for (int i = 0; i < Block::colorNum; ++i) {
            // The letters must be in the order of Block::Color, which supplies the names. "Ｒ" gets
            // the name of the first colour with "3" at its end.
            entries.push_back({letters[i], MapLayer::Mid, type, std::string(EnumName(Block::Color(i))) + size});
        }
    }
};

std::deque<LevelMapObjectAttribute>& Entries() { return Local<Registry>().entries; }

}  // namespace

std::string LevelMapObjectAttribute::ToString() const {
    return Format("<{0},{1},{2},{3}>", letter, layer, type, enumStr);
}

Block::Color LevelMapObjectPair::color() const {
    if (type != LevelMapObjectType::Block && type != LevelMapObjectType::Unit) return Block::Color::Colorless;
    // Drops the size digit that AddColors appended, so that units of every size give their plain
    // colour.
    const std::string name = enumStr.substr(0, enumStr.find_last_not_of("0123456789") + 1);
    return ParseEnum<Block::Color>(name).value_or(Block::Color::Colorless);
}

std::string LevelMapObjectPair::ToString() const { return Format("<{0}, {1}, {2}>", type, enumStr, layer); }

// An unknown letter first takes the index one past the end, and the push then makes that index
// valid: with 27 entries it gets 27. For a known letter the existing entry stays, and the layer,
// type and name passed in are ignored.
LevelMapObject::LevelMapObject(const LevelMapObjectAttribute& attribute)
    : LevelMapObject(Find(attribute.letter).value_or(LevelMapObject(Count()))) {
    if (enumIndex == Count()) Entries().push_back(attribute);
}

int LevelMapObject::Count() { return int(Entries().size()); }

std::vector<LevelMapObject> LevelMapObject::GetValues() {
    std::vector<LevelMapObject> values;
    for (int index = 0; index < Count(); ++index) values.emplace_back(index);
    return values;
}

void LevelMapObject::Dump() {
    for (const auto& entry : Entries()) Log::Info(entry.ToString());
}

std::optional<LevelMapObject> LevelMapObject::Find(std::string_view letter) {
    const auto& entries = Entries();
    const auto found = std::ranges::find(entries, letter, &LevelMapObjectAttribute::letter);
    if (found == entries.end()) return std::nullopt;
    return LevelMapObject(int(found - entries.begin()));
}

// The constructor takes any int unchecked, and a bad index would throw only later, in ToAttribute.
// Indexes of added entries depend on the order of registration.
LevelMapObject LevelMapObject::FromInt(int index) {
    if (index < 0 || index >= Count()) throw std::out_of_range(Format("There is no map object {0}", index));
    return LevelMapObject(index);
}

LevelMapObject LevelMapObject::FromLetter(std::string_view letter) {
    if (const auto found = Find(letter)) return *found;
    throw std::out_of_range(Format("There is no map letter \"{0}\"", letter));
}

const LevelMapObjectAttribute& LevelMapObject::ToAttribute() const { return Entries().at(enumIndex); }

LevelMapObjectPair LevelMapObject::ToPair() const {
    const auto& entry = ToAttribute();
    return {entry.type, entry.enumStr, entry.layer};
}

std::string LevelMapObject::ToName() const {
    const auto& entry = ToAttribute();
    return Format("{0}{1}{2}", entry.letter, entry.type, entry.enumStr);
}

std::string LevelMapObject::ToString() const { return Format("<LevelMapObject:[{0}]:{1}>", enumIndex, ToAttribute()); }

}  // namespace hx
