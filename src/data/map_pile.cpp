/*
 * Parses and writes the cells of a level's map. A caller passes the same index to FromString again
 * and again until it becomes -1. A bare letter goes through Set, which lets the object choose its
 * layer, while a bracket fills the layers by position.
 */
#include "data/map_pile.h"

#include <stdexcept>

#include "engine/core/format.h"
#include "engine/core/text_scan.h"

namespace hx {
namespace {

// Takes one UTF-8 character. An unknown letter counts as "_".
LevelMapObject TakeLetter(std::string_view text, int& index) {
    // The first byte is taken unchecked, then the rest of its character: a three-byte letter moves
    // the index by 3.
    const int start = index++;
    while (index < std::ssize(text) && !StartsCharacter(text[index])) ++index;
    return LevelMapObject::Find(text.substr(start, index - start)).value_or(LevelMapObject::BlockRandom());
}

bool TakeClosingBracket(std::string_view text, int& index) {
    if (index >= std::ssize(text)) throw std::invalid_argument(Format("the row \"{0}\" ends inside a bracket", text));
    if (text[index] != ']') return false;
    ++index;
    return true;
}

}  // namespace

MapPile MapPile::FromString(std::string_view text, int& index) {
    if (index < 0 || index >= std::ssize(text)) {
        index = -1;
        return {};
    }
    if (text[index] != '[') return MapPile(TakeLetter(text, index));

    ++index;
    MapPile pile;
    // The bracket may close early: "[ab]" sets Land and Back and leaves Mid and Front at their
    // defaults.
    for (MapLayer layer : {MapLayer::Land, MapLayer::Back, MapLayer::Mid, MapLayer::Front}) {
        if (TakeClosingBracket(text, index)) return pile;
        pile[layer] = TakeLetter(text, index);
    }
    // After four letters the bracket is still to be taken, or the next cell would start on it.
    TakeClosingBracket(text, index);
    return pile;
}

void MapPile::Set(LevelMapObject obj) {
    if (obj == LevelMapObject::BlockFringe()) {
        Land = Back = Mid = Front = obj;
    } else if (obj != LevelMapObject::BlockRandom()) {
        (*this)[obj.layer()] = obj;
    }
}

LevelMapObject& MapPile::operator[](MapLayer layer) {
    switch (layer) {
        case MapLayer::Back: return Back;
        case MapLayer::Mid: return Mid;
        case MapLayer::Front: return Front;
        default: return Land;
    }
}

std::string MapPile::ToString() const {
    return "[" + Land.ToLetter() + Back.ToLetter() + Mid.ToLetter() + Front.ToLetter() + "]";
}

}  // namespace hx
