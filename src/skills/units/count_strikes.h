#pragma once

#include "skills/standard_skill.h"

namespace hx {

struct SnowqweenBreakData : SkillData {
    int 除去数_ターン = 7;

    void OwnFields(Archive& a) override;
};

// Strikes isolated blocks.
class SnowqweenBreak : public SkillWith<SnowqweenBreakData> {
public:
    Routine MakeEffect() override;
};

struct BluebirdData : SkillData {
    int 除去数_ターン = 7;

    void OwnFields(Archive& a) override;
};

// Strikes blocks of its own colour.
class Bluebird : public SkillWith<BluebirdData> {
public:
    Routine MakeEffect() override;
};

struct HamelnData : SkillData {
    int 除去数_ターン = 3;

    void OwnFields(Archive& a) override;
};

// Strikes blocks of its own colour, and of others when those run short.
class Hameln : public SkillWith<HamelnData> {
public:
    Routine MakeEffect() override;
};

struct SnowqweenData : SkillData {
    int 破壊数_ターン = 1;

    void OwnFields(Archive& a) override;
};

// Strikes mechs; when none is left, the blocks that hold up a gem on its way out.
class Snowqween : public SkillWith<SnowqweenData> {
public:
    Routine MakeEffect() override;
};

}  // namespace hx
