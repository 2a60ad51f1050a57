#pragma once

#include <string>
#include <vector>

#include "engine/draw/picture.h"

namespace hx {

// A flip-book, known by the name of the still picture that it stands in for.
struct AnimeData {
    std::string name;
    std::vector<Picture> animeSprites;
    // Seconds a frame; with 0 or less only the first is shown.
    float animeStep = 0;
};

}  // namespace hx
