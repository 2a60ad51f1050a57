#pragma once

#include <string>
#include <vector>

namespace hx::lab {

// A level to play: one of the game's own, one from a file, or a new random map for every game.
struct LevelSource {
    enum class Kind { Own, File, RandomMap };

    // Both read files only, so they need no running game. They throw for a level that is not there.
    static std::vector<LevelSource> AllOwn();
    static LevelSource Named(const std::string& idOrFile);
    static LevelSource RandomMaps();
    static bool IsId(const std::string& idOrFile) {
        return !idOrFile.empty() && idOrFile.find_first_not_of("0123456789") == std::string::npos;
    }

    Kind kind = Kind::Own;
    int id = 0;
    std::string name{};
    std::string group{};
    std::string json{};
};

}  // namespace hx::lab
