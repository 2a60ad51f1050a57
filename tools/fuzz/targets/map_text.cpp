/*
 * Turns rows into cells, cells back into rows, and those into cells again, and requires both sets
 * of cells to agree.
 */
#include <sstream>

#include "data/level_map_data.h"
#include "fuzz/target.h"
#include "lab/level_draft.h"

namespace hx::fuzz {

// The rows of a map, one a line.
void Try(const std::string& input) {
    Game();
    LevelMapData map;
    std::istringstream lines(input);
    for (std::string line; std::getline(lines, line);) map.mapLines.push_back(line);
    try {
        map.MapLinesToMapObjs();
    } catch (const std::invalid_argument&) {
        return;
    }
    const auto cells = map.mapObjs;
    map.MapObjsToMapLines();
    // This stands outside the try: rows that the map wrote itself must not be refused.
    map.MapLinesToMapObjs();
    Require(map.mapObjs == cells, "a map changes when it is written and read");
    if (IsWorthPlaying(input)) PlayLevel(lab::LevelDraft{.rows = map.mapLines, .goals = {{"Block_Red", 99}}}.ToJson());
}

}  // namespace hx::fuzz
