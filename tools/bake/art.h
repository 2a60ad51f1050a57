#pragma once

#include "bake/files.h"

namespace hx::bake {

// Bakes every sheet under the folder into texture pages and an index of where each picture lies.
void BakeArt(const fs::path& sources, const Output& output);

// One picture file that shows the pictures of these sheets with their names, for an artist to look over.
void WriteContactSheet(const std::vector<fs::path>& sheets, double scale, const fs::path& file);

}  // namespace hx::bake
