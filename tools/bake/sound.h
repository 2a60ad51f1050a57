#pragma once

#include "bake/files.h"

namespace hx::bake {

// Bakes every tune under the folder into a sound file, and writes an index of their names and lengths.
void BakeSound(const fs::path& sources, const Output& output);

}  // namespace hx::bake
