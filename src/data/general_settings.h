#pragma once

#include <string>
#include <vector>

namespace hx {

class Archive;

// The authored tuning of the game around the stages.
struct GeneralSettings {
    int StaminaRecoverySeconds = 300;
    int StaminaMax = 5;
    int StaminaMovieAdd = 5;
    // The first deck, by skill class.
    std::vector<std::string> InitialUnits;
    // How many units a deck holds.
    int UnitFixNum = 4;
    // A new save holds one of each of these skill classes.
    std::vector<std::string> InitialItems;
    // So many forced shuffles in a row fail a level.
    int ShuffleGameOverCount = 3;
    int MovieRecoverySeconds = 21600;
    int MovieMax = 4;
    int AppearMovieDenominator = 6;

    void Fields(Archive& a);
};

}  // namespace hx
