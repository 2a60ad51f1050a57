/*
 * Writes a draft as the JSON text of a level, with the draft's positive switches turned into the
 * negative ones of the format.
 */
#include "lab/level_draft.h"

#include <nlohmann/json.hpp>

#include "data/block.h"
#include "engine/core/enum_names.h"

namespace hx::lab {

std::string LevelDraft::ToJson() const {
    nlohmann::json level{{"levelId", levelId},
                         {"levelName", "draft"},
                         {"levelGroup", "debug"},
                         {"norma", {{"steps", moves}, {"vanishs", nlohmann::json::array()}}},
                         {"map", {{"typeStr", outline}, {"mapLines", rows}}},
                         {"noFeverSkill", !hasModeSkills},
                         {"skipBonusPhase", !hasBonusPhase}};
    // Each weight goes under the name of the colour with the same number, so the array has to keep
    // the order of Block::Color.
    for (size_t i = 0; i < weights.size(); ++i) level[std::string(EnumName(Block::Color(i)))] = weights[i];
    for (const auto& [target, num] : goals) level["norma"]["vanishs"].push_back({{"num", num}, {"target", target}});
    return level.dump();
}

}  // namespace hx::lab
