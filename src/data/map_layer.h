#pragma once

namespace hx {

// The four layers of a map cell, from the ground up. Mid holds the block or the unit.
enum class MapLayer { Land, Back, Mid, Front };

}  // namespace hx
