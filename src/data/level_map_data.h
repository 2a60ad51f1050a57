#pragma once

#include <string>
#include <vector>

#include "data/map_pile.h"

namespace hx {

class Archive;

// The outlines that mark which cells lie outside the field. Grids are indexed [y][x], from the bottom left.
namespace LevelMapTemplate {

enum class Type { Full, Normal, Corners };

std::vector<std::vector<LevelMapObject>> GetMapObjs(Type type);
void OverwriteWithTemplate(std::vector<std::vector<MapPile>>& mapObjs, Type type);

}  // namespace LevelMapTemplate

// The map of a level: cells in memory, rows of text in JSON.
struct LevelMapData {
    LevelMapTemplate::Type type = LevelMapTemplate::Type::Normal;
    // [y][x], from the bottom left.
    std::vector<std::vector<MapPile>> mapObjs;
    // The top row first. They are written as they stand, so whoever changes cells calls MapObjsToMapLines.
    std::vector<std::string> mapLines;

    LevelMapData() { InitMapWithTemplate(); }

    void InitMapWithTemplate();
    void MapObjsToMapLines();
    // Throws unless there are nine rows that end outside a bracket.
    void MapLinesToMapObjs();

    void Fields(Archive& a);
    void BeforeWrite();
    void AfterRead();
};

}  // namespace hx
