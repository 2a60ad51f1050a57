/*
 * Hands one set of templates to each listed function in turn, and each adds its own effects to it.
 */
#include "content/skills/skill_effects.h"

#include "content/skills/staging.h"

namespace hx {

void AddSkillTemplates(Templates& templates) {
    for (const auto add : {AddBatEffects, AddBoosterEffects, AddClockEffect, AddDwarfEffects, AddFolkTaleEffects,
                           AddLineEffects, AddSeaEffects, AddWinterEffects, AddWonderEffects, AddWoodlandEffects}) {
        add(templates);
    }
}

}  // namespace hx
