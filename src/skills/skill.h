#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/block.h"
#include "engine/draw/picture.h"
#include "engine/scene/component.h"
#include "skills/skill_data.h"

namespace hx {

class BlockCtrl;
class UnitCtrl;
struct ItemMaster;
struct UnitData;
using UnitDataPtr = std::shared_ptr<UnitData>;

// The base of character skills and boosters: a component on a unit, or on a button of the head-up display. The stage
// calls PrepareNecessary, Preview, LockSkill and Begin, asks Proc until it decides, runs the routine of MakeEffect or
// MakeEndEffect as a task, and then calls TermSkill and Cleanup.
class Skill : public Component {
public:
    enum class Status { NotHave, Available, Locked, Decided, Used };
    enum class Result { Progress, Decided, Cancel, Used };

    SkillDataPtr skillData;
    std::string className;
    // The unit it acts for, if it has one; and that one, or else all the board's units of its colour.
    Ref<UnitCtrl> targetUnit;
    std::vector<Ref<UnitCtrl>> targetUnits;
    // A booster has the second, any other skill the first.
    UnitDataPtr unitData;
    const ItemMaster* itemMaster = nullptr;
    Ref<BlockCtrl> targetBlock;
    // The parent of its effects; null is the top level.
    Ref<Object> targetTransform;
    Status skillStatus = Status::NotHave;

    virtual void Init(std::string name, SkillDataPtr data);
    virtual void CreateForUnitCtrl(Ref<UnitCtrl> uc, bool isAvailable);
    virtual void CreateForItem(UnitDataPtr ud, const ItemMaster* im);
    // Makes it Available, whatever it was, if it can be used; and tells whether it can.
    virtual bool PrepareNecessary(bool isAvailable, Ref<UnitCtrl> tgtUnit);
    virtual void Prepare() {}
    virtual void Preview() {}
    virtual void CancelPreview() {}
    virtual void Begin() {}
    virtual Result Proc() { return Result::Cancel; }
    virtual Routine MakeEffect();
    // Runs when its mode is cut short.
    virtual Routine MakeEndEffect();
    virtual void Cleanup() {}

    // Each does nothing from any other status than the one it leaves.
    void LockSkill() { Advance(Status::Available, Status::Locked); }
    void UnlockSkill() { Advance(Status::Locked, Status::Available); }
    void DecideSkill(bool force);
    void TermSkill() { Advance(Status::Decided, Status::Used); }

    bool isAvailable() const { return skillStatus == Status::Available; }
    bool isLocked() const { return skillStatus == Status::Locked; }
    bool isDecided() const { return skillStatus == Status::Decided; }

    const std::string& skillName() const { return skillData->skillName; }
    const std::string& description() const { return skillData->description; }
    bool 手数を消費しない() const { return skillData->手数を消費しない; }
    bool 自カラーのピースを補充しない() const { return skillData->自カラーのピースを補充しない; }
    bool マッチを起こさない() const { return skillData->マッチを起こさない; }
    float スコアボーナス倍率() const { return skillData->スコアボーナス倍率; }
    int 必要ハート数() const { return skillData->必要ハート数; }
    int スキルターン数() const { return std::max(skillData->スキルターン数, 1); }
    // Colourless for a booster.
    Block::Color color() const;

    const UnitDataPtr& GetUnitData() const { return unitData; }
    const Ref<UnitCtrl>& GetTargetUnit() const { return targetUnit; }
    // The unit's name, or the booster's.
    std::string GetUnitName() const;
    Picture GetSkillImage() const;

private:
    void Advance(Status from, Status to) {
        if (skillStatus == from) skillStatus = to;
    }
    bool BecomeAvailable(bool isUsable);
};

}  // namespace hx
