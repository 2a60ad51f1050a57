#include <SDL_image.h>

#include <mutex>

#include "engine/backend/sdl.h"

namespace hx {
namespace {

// Turns bytes in the order red, green, blue, alpha into a bitmap's pixel.
uint32_t Premultiplied(uint32_t pixel) {
    const uint32_t alpha = pixel >> 24;
    const auto channel = [&](int shift) { return ((pixel >> shift & 255) * alpha + 127) / 255; };
    return alpha << 24 | channel(0) << 16 | channel(8) << 8 | channel(16);
}

}  // namespace

Bitmap Bitmap::ReadPng(const std::filesystem::path& file, float share) {
    // Pages are read on several threads, and SDL_image's own first-use set-up is not safe for that.
    static std::once_flag setUp;
    std::call_once(setUp, IMG_Init, IMG_INIT_PNG);

    const std::string attempt = "read " + file.string();
    auto surface = sdl::Own(IMG_Load(file.c_str()), attempt);
    if (surface->format->format != SDL_PIXELFORMAT_ABGR8888) {
        surface = sdl::Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ABGR8888, 0), attempt);
    }
    const std::span pixels(static_cast<uint32_t*>(surface->pixels), size_t(surface->w) * size_t(surface->h));
    for (uint32_t& pixel : pixels) pixel = Premultiplied(pixel);

    Bitmap bitmap(glm::ivec2(glm::ceil(Vec2(surface->w, surface->h) * share)));
    if (bitmap.pixels.size() == pixels.size()) {
        std::ranges::copy(pixels, bitmap.pixels.begin());
    } else if (SDL_SoftStretchLinear(surface.get(), nullptr, sdl::View(bitmap, SDL_PIXELFORMAT_ABGR8888).get(),
                                     nullptr) != 0) {
        sdl::Fail(attempt);
    }
    return bitmap;
}

void Bitmap::WritePng(const std::filesystem::path& file) const {
    const std::string attempt = "write " + file.string();
    const auto opaque = sdl::Own(SDL_ConvertSurfaceFormat(sdl::View(*this).get(), SDL_PIXELFORMAT_RGB24, 0), attempt);
    if (IMG_SavePNG(opaque.get(), file.c_str()) != 0) sdl::Fail(attempt);
}

}  // namespace hx
