#pragma once

#include "content/ui/style.h"
#include "engine/scene/node.h"

namespace hx::ui {

// The word before the chosen level's number. The tutorial counts from 1 too, so its levels are called lessons.
std::string StageWord();
// A label that keeps to that word.
Node StageWordLabel(Node parent, const TextStyle& style);

}  // namespace hx::ui
