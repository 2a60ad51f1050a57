#pragma once

#include "skills/standard_skill.h"

namespace hx {

struct KintaroData : SkillData {
    // Effect object 0, which gets "TrgAttack" and raises "TrgBom" at the stomp, and an end point for each column. It is
    // removed at that moment.
    Template effect;
    // Data may give it, but the skill has no use for it.
    int rowLimit = 2;

    void OwnFields(Archive& a) override;
};

// A stomp strikes the lowest block of every column.
class Kintaro : public SkillWith<KintaroData> {
public:
    Routine MakeEffect() override;
};

struct KingData : SkillData {
    // Effect object 0, which gets "TrgAttack" and raises "TrgBom" when the score is due. It is removed at that moment.
    Template effect;
    int score = 1000;

    void OwnFields(Archive& a) override;
};

// Gives score.
class King : public SkillWith<KingData> {
public:
    Routine MakeEffect() override;
};

struct JackData : SkillData {
    // A screen effect, and effect object 0 with its end point, which goes to the foot of the column. Object 0 gets
    // "TrgAttack", climbs as the strikes do, and ends, which sends "TrgOut" to the screen effect. The turn lasts until
    // that has ended.
    Template riseJack;
    // Seconds from the bottom of the field to its top.
    float riseJackDuration = 2;

    void OwnFields(Archive& a) override;
};

// A beanstalk strikes one column from the bottom up.
class Jack : public SkillWith<JackData> {
public:
    Routine MakeEffect() override;
};

struct JinnData : SkillData {};

// Strikes one of six wedges around the centre.
class Jinn : public SkillWith<JinnData> {
public:
    Routine MakeEffect() override;
};

struct MomotaroData : SkillData {
    // Data may give it, but the skill has no use for it.
    int rowLimit = 2;

    void OwnFields(Archive& a) override;
};

// Counts down to the last turn: the dog strikes the bottom of every column, the pheasant the top, and the monkey the
// two diagonals.
class Momotaro : public SkillWith<MomotaroData> {
public:
    Routine MakeEffect() override;
};

}  // namespace hx
