#pragma once

#include <cairo.h>

#include <array>
#include <memory>

#include "bake/files.h"

namespace hx::bake {

using Surface = std::shared_ptr<cairo_surface_t>;
using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Surface NewSurface(int width, int height);
Painter NewPainter(const Surface& surface);
void SavePng(const Surface& surface, const fs::path& file);

// What the pictures of one SVG file have in common.
struct Sheet {
    fs::path file;
    std::string atlas;
    bool isResident = false;
    // The contents of its parts and then its own, as markup.
    std::string markup;
    std::string digest;
};

struct Picture {
    std::shared_ptr<const Sheet> sheet;
    long line = 0;
    std::string name;
    // In reference pixels.
    std::array<double, 2> size{};
    std::array<double, 4> slice{};
    double scale = 2;

    int PixelWidth() const;
    int PixelHeight() const;
    Surface Render() const;
};

// The pictures of a sheet, whose parts lie in the nearest parts/ folder at or above it.
std::vector<Picture> ReadSheet(const fs::path& file);

}  // namespace hx::bake
