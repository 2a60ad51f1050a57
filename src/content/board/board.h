#pragma once

#include "engine/scene/template.h"

namespace hx {

class Scene;

// The stage with its templates, its deck and its background. The picture tables must stand already.
void BuildBoard(Scene& scene);
// The effects that the board's tuning asks for by name.
void AddBoardTemplates(Templates& templates);

}  // namespace hx
