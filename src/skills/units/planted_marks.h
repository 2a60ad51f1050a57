#pragma once

#include "skills/standard_skill.h"
#include "skills/units/doracula.h"

namespace hx {

struct PeterData : SkillData {
    // A screen effect, and effect object 0 with its end point. The bomb is planted when object 0 ends, which also sends
    // "TrgOut" to the screen effect. The turn lasts until that has ended.
    Template effect;

    void OwnFields(Archive& a) override;
};

// A fairy plants a bomb each turn. When the mode ends, each bomb clears a line.
class Peter : public SkillWith<PeterData> {
public:
    Routine MakeEffect() override;
    Routine MakeEndEffect() override;
};

struct BatBombData : SkillData {
    // A SkillObject. The skill moves its root to the block, and removes it when it has arrived.
    Template batBomb;
    Ease bbEase = Ease::OutSine;
    float bbDuration = 1;

    void OwnFields(Archive& a) override;
};

// A bat plants a bomb each turn. When the mode ends, each bomb blasts the cells around it.
class BatBomb : public SkillWith<BatBombData, BatSkill> {
public:
    void Preview() override { PerchBat(Data().batBomb); }
    Routine MakeEffect() override;
    Routine MakeEndEffect() override;
};

struct BatUnitData : SkillData {
    // A screen effect, and effect object 0 with its end point. The block changes and is marked when object 0 ends,
    // which also sends "TrgOut" to the screen effect. The turn lasts until that has ended.
    Template batUnit;

    void OwnFields(Archive& a) override;
};

// A swarm of bats marks a block each turn and gives it their colour. When the mode ends, each mark becomes a charged
// unit.
class BatUnit : public SkillWith<BatUnitData> {
public:
    Routine MakeEffect() override;
    Routine MakeEndEffect() override;
};

}  // namespace hx
