#pragma once

#include "engine/scene/node.h"

namespace hx {

// A closed window with a NoLifeWindow.
Node BuildNoLifeWindow(Node parent);

}  // namespace hx
