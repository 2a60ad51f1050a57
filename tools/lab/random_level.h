#pragma once

#include "engine/core/random.h"
#include "lab/level_draft.h"

namespace hx::lab {

// A level of any outline, with a few kinds of mech strewn over it and goals of any kind. It need not be winnable. The
// game must be running, since the mechs come from its catalogue.
LevelDraft MakeRandomLevel(Dice& dice);

}  // namespace hx::lab
