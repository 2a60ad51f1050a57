/*
 * Maps the general settings to their JSON fields and faults recovery times that are not positive.
 */
#include "data/general_settings.h"

#include "engine/json/archive.h"

namespace hx {

void GeneralSettings::Fields(Archive& a) {
    a("StaminaRecoverySeconds", StaminaRecoverySeconds);
    a("StaminaMax", StaminaMax);
    a("StaminaMovieAdd", StaminaMovieAdd);
    a("InitialUnits", InitialUnits);
    a("UnitFixNum", UnitFixNum);
    a("InitialItems", InitialItems);
    a("ShuffleGameOverCount", ShuffleGameOverCount);
    a("MovieRecoverySeconds", MovieRecoverySeconds);
    a("MovieMax", MovieMax);
    a("AppearMovieDenominator", AppearMovieDenominator);
    // Stands after both fields are read, so it judges the final values. A time of 0 is refused
    // like a negative one.
    if (StaminaRecoverySeconds <= 0 || MovieRecoverySeconds <= 0) a.Fault("expected recovery times above 0");
}

}  // namespace hx
