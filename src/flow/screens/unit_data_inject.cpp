/*
 * Copies a unit's pictures and texts from the catalogue into the image and label fields that are
 * set, and remembers which unit they show.
 */
#include "flow/screens/unit_data_inject.h"

#include "data/master_manager.h"
#include "data/unit_master.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/image_manager.h"
#include "skills/skill_data.h"

namespace hx {

void UnitDataInject::SetUnitId(int id) {
    const auto catalogue = MasterManager::Instance();
    if (id == shownId || !catalogue) return;
    const UnitMaster* unit = catalogue->GetUnitMaster(id);
    if (!unit) return;

    if (unitImage) unitImage->sprite = ImageManager::GetNormaSprite(unit->picture);
    if (unitFigure) {
        const auto pictures = ImageManager::GetNormaSprites(unit->picture);
        // The last picture of the set is the figure; an empty set clears the one shown before.
        unitFigure->sprite = pictures.empty() ? Picture() : pictures.back();
    }
    if (blockImage) blockImage->sprite = ImageManager::GetNormaSprite(unit->blockPicture);
    if (unitName) unitName->text = unit->unitName.ToString();
    if (unitSource) unitSource->text = unit->source.ToString();
    if (unitSkillDescription)
        unitSkillDescription->text = unit->skillData ? unit->skillData->description.ToString() : "";
    // Stored only after a full update, so an id that failed for want of a catalogue or unit can be
    // tried again.
    shownId = id;
}

}  // namespace hx
