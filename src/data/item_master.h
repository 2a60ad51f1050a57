#pragma once

#include "data/unit_master.h"
#include "engine/draw/picture.h"

namespace hx {

using ItemRarity = UnitRarity;

// An authored booster item.
struct ItemMaster {
    int itemId = 0;
    SerializableGuid guid;
    LocalizedText itemName;
    ItemRarity rarity = ItemRarity::Basic;
    // The class of its skill.
    std::string className;
    std::shared_ptr<SkillData> skillData;
    Picture sprite;
    int coinPrice = 0;

    void Fields(Archive& a);
};

}  // namespace hx
