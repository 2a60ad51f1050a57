#pragma once

#include "bake/files.h"

namespace hx::bake {

// One X: section of an ABC file, with what its %%bake lines ask for.
struct Tune {
    fs::path file;
    long line = 0;
    // The file's header and then the tune.
    std::string score;
    std::string name;
    bool isMusic = false;
    bool loops = false;
    double gainDecibels = 0;
    std::vector<std::string> soxEffects;
};

std::vector<Tune> ReadTunes(const fs::path& file);

}  // namespace hx::bake
