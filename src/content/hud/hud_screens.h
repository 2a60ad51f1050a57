/*
 * Declares the builders that turn a root node into a play screen.
 */
#pragma once

#include "engine/scene/node.h"

namespace hx {

void BuildHud(Node root);
void BuildStatusManager(Node root);
void BuildShuffle(Node root);
void BuildLumivex(Node root);
void BuildModeSkill(Node root);

}  // namespace hx
