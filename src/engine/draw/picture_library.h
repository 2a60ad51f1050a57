#pragma once

#include <filesystem>
#include <vector>

#include "engine/draw/picture.h"

namespace hx {

// One baked texture.
struct PicturePage {
    std::filesystem::path file;
    glm::ivec2 size{};
    // The most pixels that any of its pictures has for a reference pixel.
    float density = 0;
    bool isAtlas = false;
    // Read at the start and kept; other pages come and go with their screens.
    bool isResident = false;
};

struct Picture::Info {
    static constexpr int noPage = -1;

    std::string name;
    Vec2 size{};
    Insets slice;
    int page = noPage;
    // The texture coordinates of the bottom left and the top right corner.
    Vec2 uvMin{};
    Vec2 uvMax{};
};

// Read from the baked index on first use; throws when that is missing or broken.
const std::vector<PicturePage>& PicturePages();

}  // namespace hx
