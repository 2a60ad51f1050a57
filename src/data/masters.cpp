/*
 * Binds the members of the unit and item masters to their names in JSON. Both hand their class
 * name and skill data to SkillFields.
 */
#include "data/item_master.h"
#include "data/unit_master.h"
#include "engine/json/archive.h"
#include "skills/skill_classes.h"

namespace hx {

void UnitMaster::Fields(Archive& a) {
    a.Required("unitId", unitId);
    a.Required("guid", guid);
    a("comingSoon", comingSoon);
    a.Required("unitName", unitName);
    a("source", source);
    a("rarity", rarity);
    // Both names share one member, so there is no second value to keep in step.
    a.Mirror("rarityStr", rarity);
    a("blockName", blockName);
    // Must come after unitName: when reading, its English text is filled only by then.
    SkillFields(a, unitName.en, className, skillData);
    a("color", color);
    a.Mirror("colorStr", color);
    a("costDiff", costDiff);
    a("sml", sml);
    a.Required("picture", picture);
    a("picture2", picture2);
    a("blockPicture", blockPicture);
    a("coinPrice", coinPrice);
    a("excludeRandom", excludeRandom);
    a("effectWhenOwned", effectWhenOwned);
}

void ItemMaster::Fields(Archive& a) {
    a.Required("itemId", itemId);
    a.Required("guid", guid);
    a.Required("itemName", itemName);
    a("rarity", rarity);
    a.Mirror("rarityStr", rarity);
    // Needs itemName to be read first, for the same reason.
    SkillFields(a, itemName.en, className, skillData);
    a.Required("sprite", sprite);
    a("coinPrice", coinPrice);
}

}  // namespace hx
