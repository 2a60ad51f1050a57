#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace hx {

// Reads the value of --size, such as "720x1280"; throws for anything else.
glm::ivec2 ParseSizeOption(std::string_view text);

}  // namespace hx
