#pragma once

#include "engine/scene/node.h"

namespace hx {

// The environment with its settings panel, and the level database with its edit menu.
void BuildGameEnv(Node root);
void BuildLevelDesignManager(Node root);
// The palette and the undo bar, on the canvas of StatusManager.
void AddEditPanels(Node canvas);

}  // namespace hx
