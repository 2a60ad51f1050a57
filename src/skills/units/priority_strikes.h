#pragma once

#include "skills/standard_skill.h"

namespace hx {

struct AkazukinData : SkillData {
    // A screen effect, effect objects 0 and 1, and an end point for each target. In this order: object 0 raises "TrgSE"
    // (the aim), the screen effect "TrgSE" (the shot) and "TrgBom", which sends "TrgAttack" to both objects. The strike
    // comes when object 0 or the screen effect ends.
    Template effect;
    int 破壊数_ターン = 1;

    void OwnFields(Archive& a) override;
};

// The hunter shoots what is most in the way: spreading mechs, then obstacles, then any mech, then any block.
class Akazukin : public SkillWith<AkazukinData> {
public:
    Routine MakeEffect() override;

private:
    Blocks ChooseTargets() const;
};

struct HarisenbonData : SkillData {
    // A screen effect, effect object 0 and an end point for each target. Object 0 raises "TrgBom" (its pose) and ends,
    // which sends "TrgOut" to the screen effect. The strike comes when that has ended.
    Template skill;
    int 破壊数_ターン = 1;

    void OwnFields(Archive& a) override;
};

// The needles go for mechs under blocks, then for held blocks in briars, then for what holds up a gem, then for goal
// mechs, then for any block.
class Harisenbon : public SkillWith<HarisenbonData> {
public:
    Routine MakeEffect() override;

private:
    Blocks ChooseTargets() const;
    static bool CheckAttachNorma(const BlockCtrl& block) { return CarriesGoalMech(block, false); }
};

}  // namespace hx
