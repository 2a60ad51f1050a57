#pragma once

#include <chrono>
#include <future>
#include <vector>

#include "engine/backend/sdl.h"
#include "engine/draw/bitmap.h"
#include "engine/draw/draw_list.h"

namespace hx {

class Lettering;

// Puts draw lists into a window, and keeps the textures that they name.
class Renderer {
public:
    // Starts to read the resident pages on the side. `pixelDensity` is the window's pixels for a reference pixel.
    Renderer(SDL_Window* window, float pixelDensity);

    glm::ivec2 OutputSize() const;
    // Pages are kept no finer than the window can show them, which saves most of the game's memory.
    void SetPixelDensity(float pixelDensity);
    void SetVSync(bool on);

    void Draw(const DrawList& list, Lettering& lettering);
    // What was drawn since the last Present.
    Bitmap ReadPixels() const;
    void Present();
    void WaitUntilDrawn() const;
    // Frees the other pages that are not in this list: after a while, or at once when it needs room for new ones.
    void DropUnusedPictures(const DrawList& shown);

private:
    using Clock = std::chrono::steady_clock;

    struct Page {
        // The share of its baked size at which it is loaded.
        float share = 0;
        std::future<std::vector<Bitmap>> reading;
        sdl::Owned<SDL_Texture> texture;
        Clock::time_point lastShown;
    };

    void StartReading(size_t index);
    SDL_Texture* TextureOf(TextureId id);
    SDL_Texture* LoadPage(size_t index);
    void UploadLettering(Lettering& lettering);
    sdl::Owned<SDL_Texture> NewTexture(glm::ivec2 size) const;
    sdl::Owned<SDL_Texture> NewTexture(const std::vector<Bitmap>& levels) const;

    sdl::Owned<SDL_Renderer> renderer;
    std::vector<Page> pages;
    std::vector<sdl::Owned<SDL_Texture>> letteringPages;
    bool isVSync = false;
};

}  // namespace hx
