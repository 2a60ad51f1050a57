/*
 * Converts a level's map between its grid of cells and its rows of text, and fills a grid from an
 * outline. After reading, the rows decide the cells, and the outline is used only when there are
 * no rows. Cells run from the bottom row up and text from the top row down, so both conversions
 * flip the rows.
 */
#include "data/level_map_data.h"

#include <stdexcept>

#include "engine/core/format.h"
#include "engine/json/archive.h"

namespace hx {
namespace {

// Only the top and the bottom row are ever cut.
bool IsOutside(LevelMapTemplate::Type type, int x, int y) {
    using enum LevelMapTemplate::Type;
    if (type == Full) return false;
    const bool isCorner = type != Corners && (x == 0 || x == Block::fieldW - 1);
    // Normal cuts the odd columns and both ends of the top row, and both ends of the bottom row.
    // Corners cuts only the odd columns of the top row.
    return y == Block::fieldH - 1 ? isCorner || x % 2 == 1 : y == 0 && isCorner;
}

}  // namespace

std::vector<std::vector<LevelMapObject>> LevelMapTemplate::GetMapObjs(Type type) {
    std::vector grid(Block::fieldH, std::vector<LevelMapObject>(Block::fieldW));
    for (int y = 0; y < Block::fieldH; ++y) {
        for (int x = 0; x < Block::fieldW; ++x) {
            if (IsOutside(type, x, y)) grid[y][x] = LevelMapObject::BlockFringe();
        }
    }
    return grid;
}

void LevelMapTemplate::OverwriteWithTemplate(std::vector<std::vector<MapPile>>& mapObjs, Type type) {
    const auto outline = GetMapObjs(type);
    for (int y = 0; y < Block::fieldH; ++y) {
        // Sets every cell, also those inside the outline, which get the default object. A grid
        // smaller than the field makes at() throw.
        for (int x = 0; x < Block::fieldW; ++x) mapObjs.at(y).at(x).Set(outline[y][x]);
    }
}

void LevelMapData::InitMapWithTemplate() {
    mapObjs.assign(Block::fieldH, std::vector<MapPile>(Block::fieldW));
    LevelMapTemplate::OverwriteWithTemplate(mapObjs, type);
}

void LevelMapData::MapObjsToMapLines() {
    mapLines.clear();
    for (auto row = mapObjs.rbegin(); row != mapObjs.rend(); ++row) {
        std::string& line = mapLines.emplace_back();
        for (const MapPile& pile : *row) line += pile.ToString();
    }
}

void LevelMapData::MapLinesToMapObjs() {
    if (mapLines.size() != Block::fieldH) {
        throw std::invalid_argument(Format("expected {0} rows, not {1}", Block::fieldH, mapLines.size()));
    }
    // Parsed into a separate grid first, so a row that throws leaves mapObjs as it was.
    std::vector cells(Block::fieldH, std::vector<MapPile>(Block::fieldW));
    for (int y = 0; y < Block::fieldH; ++y) {
        int index = 0;
        // The index carries on from pile to pile along the row, as a pile may take more than one
        // character.
        for (MapPile& pile : cells[y]) pile = MapPile::FromString(mapLines[Block::fieldH - 1 - y], index);
    }
    mapObjs = std::move(cells);
}

void LevelMapData::Fields(Archive& a) {
    a("type", type);
    a.Mirror("typeStr", type);
    // An empty list must be reported here, because AfterRead would quietly replace it with the
    // outline.
    if (a.Required("mapLines", mapLines) && mapLines.empty())
        a.Fault(Format("expected {0} rows, not 0", Block::fieldH));
}

void LevelMapData::BeforeWrite() {
    if (mapLines.empty()) MapObjsToMapLines();
}

void LevelMapData::AfterRead() { mapLines.empty() ? InitMapWithTemplate() : MapLinesToMapObjs(); }

}  // namespace hx
