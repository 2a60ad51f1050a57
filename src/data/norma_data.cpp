/*
 * Turns a goal's target text into an enum value and one matching typed field when it is read, and
 * turns the enum back into text when it is written.
 */
#include "data/norma_data.h"

#include <stdexcept>

#include "framework/json_helper.h"

namespace hx {

void NormaVanish::SetTarget(const std::string& tgt, std::optional<NormaTarget> nrm) {
    if (!nrm && !tgt.empty()) {
        nrm = ParseEnum<NormaTarget>(tgt);
        if (!nrm) throw std::invalid_argument(Format("expected a goal target such as Block_Red, not \"{0}\"", tgt));
    }
    if (nrm) target = EnumName(*nrm);
    normaTarget = nrm.value_or(NormaTarget::None);
    // Clearing all five first keeps a goal with a new target from holding on to its former kind.
    mech.reset();
    unit.reset();
    block.reset();
    shape.reset();
    item.reset();

    // "Mech_Wood" gives "Wood". Without an underscore npos + 1 wraps to 0, the name is the whole
    // text, and no prefix below matches.
    const std::string name = target.substr(target.find('_') + 1);
    if (target.starts_with("Mech_")) mech = MechGroup(name);
    if (target.starts_with("Unit_")) unit = ParseEnum<Block::Color>(name);
    if (target.starts_with("Block_")) block = ParseEnum<Block::Color>(name);
    if (target.starts_with("Shape_")) shape = ParseEnum<ShapeType>(name);
    if (target.starts_with("Item_")) item = name;
}

NormaVanish NormaVanish::DeepCopy() const { return JsonHelper::DeepCopy(*this); }

void NormaVanish::Fields(Archive& a) {
    a.Required("num", num);
    a.Required("target", target);
    // Written for other readers; ours takes the item from the target.
    std::string itemName = item.value_or("");
    a("item", itemName);
}

void NormaVanish::BeforeWrite() {
    // None is written as an empty text, which SetTarget accepts without parsing.
    target = normaTarget.value_or(NormaTarget::None) == NormaTarget::None ? "" : EnumName(*normaTarget);
}

NormaData NormaData::DeepCopy() const { return JsonHelper::DeepCopy(*this); }

void NormaData::Fields(Archive& a) {
    a("steps", steps);
    a("score", score);
    a("gaugeMaxScore", gaugeMaxScore);
    a("starScores", starScores);
    a("vanishs", vanishs);
}

void NormaData::AfterRead() {
    // Only a short list grows; a longer one keeps its extra goals.
    if (vanishs.size() < Norma::VanishMax) vanishs.resize(Norma::VanishMax);
}

}  // namespace hx
