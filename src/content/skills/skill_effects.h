#pragma once

namespace hx {

class Templates;

// The effects that the data of the skills and boosters name.
void AddSkillTemplates(Templates& templates);

}  // namespace hx
