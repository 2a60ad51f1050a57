#pragma once

#include "skills/standard_skill.h"

namespace hx {

// Stands a charged copy of its unit on every isolated block of its colour.
class CloneSkill : public StandardSkill {
public:
    Routine MakeEffect() override;
};

struct PinoData : SkillData {};
class Pino : public SkillWith<PinoData, CloneSkill> {};

struct GokuData : SkillData {};
class Goku : public SkillWith<GokuData, CloneSkill> {};

struct IssunData : SkillData {
    int unitNum = 2;

    void OwnFields(Archive& a) override;
};

// Stands charged copies of its unit on a few isolated blocks of any colour, or on other blocks when none is isolated.
class Issun : public SkillWith<IssunData> {
public:
    Routine MakeEffect() override;
};

struct KaguyaData : SkillData {
    // The smallest group that can be chosen.
    int 最低ピース数 = 2;

    void OwnFields(Archive& a) override;
};

// Takes a group of its colour as a move would, and summons the largest unit that the group pays for.
class Kaguya : public SkillWith<KaguyaData> {
public:
    Routine MakeEffect() override;
};

}  // namespace hx
