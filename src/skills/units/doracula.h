#pragma once

#include "engine/anim/ease.h"
#include "skills/standard_skill.h"

namespace hx {

// A skill that has a bat wait over the top right cell from its preview on.
class BatSkill : public StandardSkill {
public:
    void Prepare() override;

protected:
    void PerchBat(const Template& recipe);

    Ref<Object> bat;
};

struct DoraculaData : SkillData {
    // A SkillObject. The skill moves its root to the victim, and removes it 0.3 s after the bite.
    Template bat;
    Ease batEase = Ease::OutSine;
    float batDuration = 1;
    // Moves for each heart of the victim.
    int movesRecoveryRate = 2;

    void OwnFields(Archive& a) override;
};

// A bat kills a unit of another colour, and its hearts come back as moves.
class Doracula : public SkillWith<DoraculaData, BatSkill> {
public:
    void Preview() override { PerchBat(Data().bat); }
    Routine MakeEffect() override;
};

}  // namespace hx
