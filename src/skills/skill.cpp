/*
 * Sets a skill up for a unit or for an item, works out whether it can be used, and marks it as
 * decided. CreateForUnitCtrl and PrepareNecessary both end in BecomeAvailable, which sets the
 * status and then calls Prepare. The name and picture come from itemMaster when it is set, and
 * from unitData otherwise.
 */
#include "skills/skill.h"

#include "board/unit_ctrl.h"
#include "data/item_master.h"
#include "framework/collections.h"
#include "framework/image_manager.h"
#include "skills/targets.h"

namespace hx {

void Skill::Init(std::string name, SkillDataPtr data) {
    className = std::move(name);
    skillData = std::move(data);
}

void Skill::CreateForUnitCtrl(Ref<UnitCtrl> uc, bool isAvailable) {
    targetUnit = uc;
    targetUnits = {uc};
    targetTransform = uc->object();
    unitData = uc->unitData;
    itemMaster = nullptr;
    BecomeAvailable(isAvailable);
}

// Leaves the status alone, so PrepareNecessary has to run before the skill can be locked.
void Skill::CreateForItem(UnitDataPtr ud, const ItemMaster* im) {
    unitData = std::move(ud);
    itemMaster = im;
    targetUnit = nullptr;
    targetTransform = nullptr;
}

bool Skill::PrepareNecessary(bool isAvailable, Ref<UnitCtrl> tgtUnit) {
    targetUnit = tgtUnit;
    if (tgtUnit) {
        targetUnits = {tgtUnit};
    } else {
        // Without unitData nothing matches, so a skill that requires a unit on the board stays
        // NotHave.
        targetUnits = Where(UnitsOnBoard(), [this](const Ref<UnitCtrl>& unit) {
            return unitData && unit->unitData && unit->unitData->color == unitData->color;
        });
    }
    const bool lacksUnit = skillData && skillData->盤面にユニット必須 && targetUnits.empty();
    return BecomeAvailable(isAvailable && !lacksUnit);
}

bool Skill::BecomeAvailable(bool isUsable) {
    skillStatus = isUsable ? Status::Available : Status::NotHave;
    if (isUsable) Prepare();
    return isUsable;
}

Routine Skill::MakeEffect() { co_return; }

Routine Skill::MakeEndEffect() { co_return; }

void Skill::DecideSkill(bool force) {
    // Force lets an Available skill skip the lock; NotHave, Decided and Used are refused even
    // then.
    if (!isLocked() && !(force && isAvailable())) return;
    skillStatus = Status::Decided;
    if ((!skillData || skillData->ユニット別) && targetUnit) targetUnit->OpenEyes();
}

Block::Color Skill::color() const { return unitData ? unitData->color : Block::Color::Colorless; }

std::string Skill::GetUnitName() const { return itemMaster ? itemMaster->itemName : unitData->unitName; }

Picture Skill::GetSkillImage() const {
    return itemMaster ? itemMaster->sprite : ImageManager::GetNormaSprite(unitData->picture);
}

}  // namespace hx
