/*
 * Finds levels on disk and reads them into LevelSource values. The id, name and group are taken
 * from the parsed JSON, while the text itself is passed on unchanged.
 */
#include "lab/level_source.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/format.h"
#include "engine/device/installation.h"
#include "lab/level_draft.h"

namespace hx::lab {
namespace {

LevelSource ReadLevel(const std::filesystem::path& file, LevelSource::Kind kind) {
    std::ifstream in(file);
    // The stream alone is not enough, because some systems let a directory be opened as a file.
    if (!std::filesystem::is_regular_file(file) || !in)
        throw std::runtime_error(Format("cannot read {0}", file.string()));
    std::string text(std::istreambuf_iterator<char>(in), {});
    try {
        const auto level = nlohmann::json::parse(text);
        const int id = level.value("levelId", 0);
        // A level whose id is missing, 0 or negative gets the id of drafts. An id of the wrong
        // type throws a JSON exception, which is caught below and given the file's name.
        return {kind, id > 0 ? id : LevelDraft::levelId, level.value("levelName", ""), level.value("levelGroup", ""),
                std::move(text)};
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(Format("{0}: {1}", file.string(), error.what()));
    }
}

}  // namespace

std::vector<LevelSource> LevelSource::AllOwn() {
    std::vector<LevelSource> levels;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(AssetFolder() / "levels")) {
        if (entry.path().extension() == ".json") levels.push_back(ReadLevel(entry.path(), Kind::Own));
    }
    // A directory iterator promises no order.
    std::ranges::sort(levels, {}, &LevelSource::id);
    return levels;
}

LevelSource LevelSource::Named(const std::string& idOrFile) {
    // Digits alone mean an id, so a file called "12" has to be given as "./12".
    if (!IsId(idOrFile)) return ReadLevel(idOrFile, Kind::File);
    for (const LevelSource& level : AllOwn()) {
        // Comparing text avoids an overflow on long numbers, but "007" does not find level 7.
        if (std::to_string(level.id) == idOrFile) return level;
    }
    throw std::runtime_error(Format("there is no level {0}", idOrFile));
}

LevelSource LevelSource::RandomMaps() { return {Kind::RandomMap, LevelDraft::levelId, "random map", "debug", ""}; }

}  // namespace hx::lab
