#pragma once

#include "skills/standard_skill.h"

namespace hx {

// These two do nothing to the board. They are the rule switches of their data, for as long as their mode lasts.

struct MermaidData : SkillData {};
class Mermaid : public SkillWith<MermaidData> {};

struct UrashimaData : SkillData {};
class Urashima : public SkillWith<UrashimaData> {};

}  // namespace hx
