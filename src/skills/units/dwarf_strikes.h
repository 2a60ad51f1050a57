#pragma once

#include "engine/anim/ease.h"
#include "skills/standard_skill.h"

namespace hx {

struct ShirayukiData : SkillData {
    // Seven end points, of which the skill may aim fewer, and a screen effect that raises "TrgBom" when the dwarfs have
    // arrived. It is removed 0.3 s later.
    Template dwarfEffect;

    void OwnFields(Archive& a) override;
};

// Seven dwarfs strike seven blocks, isolated ones first.
class Shirayuki : public SkillWith<ShirayukiData> {
public:
    Routine MakeEffect() override;

private:
    static Blocks ChooseTargets();
};

struct ShirayukiDivisionData : SkillData {
    // Seven end points. The skill aims two or three of them after 3 s, strikes 1 s later, and removes the effect 0.3 s
    // after that; it waits for no event.
    Template dwarfEffect;
    // Data may give these two, but the effect keeps its own time.
    Ease dwarfEase = Ease::OutSine;
    float dwarfDuration = 1;
    // Blocks with a goal mech are a hundred times as likely.
    bool ノルマを狙う = false;

    void OwnFields(Archive& a) override;
};

// Two dwarfs a turn strike blocks drawn by lot, and three on the last turn.
class ShirayukiDivision : public SkillWith<ShirayukiDivisionData> {
public:
    void Prepare() override;
    Routine MakeEffect() override;
};

struct HeartSkillData : SkillData {
    // Used in turn. The skill moves each root to its cell, and removes it 0.3 s after the strike.
    std::vector<Template> dwarfs;
    Ease dwarfEase = Ease::OutSine;
    float dwarfDuration = 1;
    // Blocks with a goal mech are a hundred times as likely.
    bool ノルマを狙う = true;
    // Units are all but certain to be chosen, and are killed outright.
    bool ユニットを即死 = true;
    int dNum = 1;
    Vec2 startPos{};

    void OwnFields(Archive& a) override;
};

// What every unit has under the rule isUnitHeartSkill: dwarfs that fly to blocks drawn by lot.
class HeartSkill : public SkillWith<HeartSkillData> {
public:
    // Without data it takes the one authored record.
    void Init(std::string name, SkillDataPtr data) override;
    void Prepare() override;
    void Preview() override;
    Routine MakeEffect() override;

private:
    std::vector<Ref<Object>> dw;
};

}  // namespace hx
