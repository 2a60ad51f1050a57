#pragma once

#include "skills/standard_skill.h"

namespace hx {

// These two do nothing to the board. They are the rule switches of their data, for as long as their mode lasts.
class RuleMode : public StandardSkill {
public:
    Routine MakeEffect() override { co_return; }
};

struct MermaidData : SkillData {};
class Mermaid : public SkillWith<MermaidData, RuleMode> {};

struct UrashimaData : SkillData {};
class Urashima : public SkillWith<UrashimaData, RuleMode> {};

}  // namespace hx
