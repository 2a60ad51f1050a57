#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace hx {

void BuildBlock(Node root);
void BuildUnit(Node root);
// For the mechs that never break: holes, gates and portals.
void BuildPlainMech(Node root);
std::vector<Template> MechTemplates();
void BuildMatchAnime(Node root);

}  // namespace hx
