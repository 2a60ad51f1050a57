#pragma once

#include <span>
#include <string_view>

#include "skills/skill_data.h"

namespace hx {

class Object;
class Skill;

// A kind of skill, as the catalogue names it.
struct SkillClass {
    std::string_view name;
    Skill& (*addTo)(Object& object);
    SkillDataPtr (*makeData)();

    static std::span<const SkillClass> All();
    // Null for an unknown name.
    static const SkillClass* Find(std::string_view name);
};

// Adds a skill of the class to the object and calls its Init. Throws for an unknown class.
Skill& AddSkill(Object& object, std::string_view className, SkillDataPtr data);

// The fields "className" and "skillData" of a unit or a booster; the first says what the second is. An unknown class,
// or data that is not of the class, is refused with a message that names the owner. The empty class is no skill.
void SkillFields(Archive& a, std::string_view owner, std::string& className, SkillDataPtr& skillData);

}  // namespace hx
