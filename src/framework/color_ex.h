/*
 * Holds an opaque middle grey as a shared named colour.
 */
#pragma once

#include "engine/core/math.h"

namespace hx::Qento::ColorEx {

constexpr Rgba halfgray{0.56f, 0.56f, 0.56f, 1};

}  // namespace hx::Qento::ColorEx
