#pragma once

#include <memory>
#include <string>

#include "data/block.h"
#include "data/localized_text.h"
#include "framework/serializable_guid.h"

namespace hx {

struct SkillData;

// A character unit as the pieces and the skills see it. The deck makes one for each master and size.
struct UnitData {
    int unitId = 0;
    SerializableGuid guid;
    LocalizedText unitName;
    LocalizedText blockName;
    // The class of its skill.
    std::string className;
    std::shared_ptr<SkillData> skillData;
    Block::Color color = Block::Color::Red;
    // What it costs over the uniform unit cost.
    int costDiff = 0;
    Block::SMLType sml = Block::SMLType::S;
    std::string picture;
    std::string picture2;
    std::string blockPicture;
};

using UnitDataPtr = std::shared_ptr<UnitData>;

}  // namespace hx
