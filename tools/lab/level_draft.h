#pragma once

#include <array>
#include <string>
#include <vector>

namespace hx::lab {

// A level made in code, for tests and random games.
struct LevelDraft {
    struct Goal {
        // The name of a NormaTarget, such as "Block_Red".
        std::string target;
        int num = 0;
    };

    // Clear of the ids of the game's own levels.
    static constexpr int levelId = 990001;

    // Map text, the highest row first.
    std::vector<std::string> rows{};
    std::vector<Goal> goals{};
    // 0 is no limit.
    int moves = 20;
    std::string outline = "Full";
    // Red, green, blue, yellow, purple and orange.
    std::array<int, 6> weights{1, 1, 1, 1, 1, 1};
    // Whether a unit with three hearts starts its character's skill.
    bool hasModeSkills = false;
    bool hasBonusPhase = true;

    std::string ToJson() const;
};

}  // namespace hx::lab
