#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/math.h"

namespace hx {

// Pixels as 0xAARRGGBB with the colours multiplied by the alpha, in rows from the top.
struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(glm::ivec2 size) : size(size), pixels(size_t(size.x) * size_t(size.y)) {}

    // These two throw with the file's name. A picture can be read at a share of its size, from 0.5 to 1.
    static Bitmap ReadPng(const std::filesystem::path& file, float share = 1);
    void WritePng(const std::filesystem::path& file) const;

    // From `a` towards `b` by a weight out of 256, two channels at a time.
    static constexpr uint32_t Mix(uint32_t a, uint32_t b, uint32_t weight) {
        constexpr uint32_t pair = 0x00ff00ff;
        const auto mix = [&](int shift) {
            return ((a >> shift & pair) * (256 - weight) + (b >> shift & pair) * weight + 0x00800080) >> 8 & pair;
        };
        return mix(0) | mix(8) << 8;
    }

    Bitmap Halved() const;
    uint32_t At(int x, int y) const { return pixels.at(size_t(y) * size_t(size.x) + size_t(x)); }
    int BytesPerRow() const { return size.x * int(sizeof(uint32_t)); }

    glm::ivec2 size{};
    std::vector<uint32_t> pixels;
};

}  // namespace hx
