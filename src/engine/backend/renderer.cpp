#include "engine/backend/renderer.h"

#include <SDL_opengl.h>

#include "engine/core/log.h"
#include "engine/draw/lettering.h"
#include "engine/draw/picture_library.h"

namespace hx {
namespace {

SDL_BlendMode Premultiplied() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// In quarters, so that a resize seldom reloads anything, and with some detail to spare for pictures that swell.
float ShareToLoad(const PicturePage& page, float pixelDensity) {
    constexpr float spare = 1.2f;
    return std::clamp(std::ceil(4 * spare * pixelDensity / page.density) / 4, 0.5f, 1.0f);
}

}  // namespace

Renderer::Renderer(SDL_Window* window, float pixelDensity) : pages(PicturePages().size()) {
    SetPixelDensity(pixelDensity);
    // Naming a driver turns batching off unless it is asked for.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    renderer = sdl::Own(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED), "start OpenGL");
    if (SDL_SetRenderDrawBlendMode(renderer.get(), Premultiplied()) != 0) sdl::Fail("blend pictures");
}

glm::ivec2 Renderer::OutputSize() const {
    glm::ivec2 size{};
    SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
    return size;
}

void Renderer::SetPixelDensity(float pixelDensity) {
    for (size_t i = 0; i < pages.size(); ++i) {
        const PicturePage& baked = PicturePages()[i];
        const float share = ShareToLoad(baked, pixelDensity);
        if (share == pages[i].share) continue;
        pages[i] = {share};
        if (baked.isAtlas) pages[i].reading = std::async(std::launch::async, Bitmap::ReadPng, baked.file, share);
    }
}

void Renderer::SetVSync(bool on) {
    if (std::exchange(isVSync, on) != on) SDL_RenderSetVSync(renderer.get(), on);
}

void Renderer::Draw(const DrawList& list, Lettering& lettering) {
    UploadLettering(lettering);

    const Rgba background = list.background();
    const auto byte = [](float channel) { return Uint8(std::lround(channel * 255)); };
    SDL_SetRenderDrawColor(renderer.get(), byte(background.r), byte(background.g), byte(background.b), 255);
    SDL_RenderClear(renderer.get());

    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.triangles.empty()) continue;
        constexpr int stride = sizeof(DrawList::Vertex);
        const DrawList::Vertex& first = batch.triangles.front();
        SDL_RenderGeometryRaw(renderer.get(), TextureOf(batch.texture), &first.position.x, stride,
                              reinterpret_cast<const SDL_Color*>(first.color.data()), stride, &first.uv.x, stride,
                              int(batch.triangles.size()), nullptr, 0, 0);
    }
}

Bitmap Renderer::ReadPixels() const {
    Bitmap bitmap(OutputSize());
    if (SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(),
                             bitmap.BytesPerRow()) != 0) {
        sdl::Fail("read the screen");
    }
    // Whether the window has an alpha channel depends on the display.
    for (uint32_t& pixel : bitmap.pixels) pixel |= 0xff000000;
    return bitmap;
}

void Renderer::Present() { SDL_RenderPresent(renderer.get()); }

void Renderer::DropUnusedPictures(const DrawList& shown) {
    const Clock::time_point now = Clock::now();
    for (const DrawList::Batch& batch : shown.Batches()) {
        if (batch.texture.kind == TextureId::Kind::Pictures) pages[batch.texture.page].lastShown = now;
    }
    for (size_t i = 0; i < pages.size(); ++i) {
        if (!PicturePages()[i].isAtlas && now - pages[i].lastShown > std::chrono::seconds(4)) pages[i].texture.reset();
    }
}

SDL_Texture* Renderer::TextureOf(TextureId id) {
    switch (id.kind) {
        case TextureId::Kind::Pictures: return LoadPage(id.page);
        case TextureId::Kind::Lettering: return letteringPages[id.page].get();
        case TextureId::Kind::Plain: break;
    }
    return nullptr;
}

SDL_Texture* Renderer::LoadPage(size_t index) {
    Page& page = pages[index];
    if (page.texture) return page.texture.get();

    const PicturePage& baked = PicturePages()[index];
    const auto upload = [&](const Bitmap& bitmap) {
        page.texture = NewTexture(bitmap.size);
        SDL_UpdateTexture(page.texture.get(), nullptr, bitmap.pixels.data(), bitmap.BytesPerRow());
    };
    try {
        upload(page.reading.valid() ? page.reading.get() : Bitmap::ReadPng(baked.file, page.share));
        if (baked.isAtlas) AddMipmap(page.texture.get());
    } catch (const std::exception& error) {
        // An empty stand-in keeps the complaint from coming every frame.
        Log::Error(error.what());
        upload(Bitmap({1, 1}));
    }
    return page.texture.get();
}

void Renderer::UploadLettering(Lettering& lettering) {
    letteringPages.resize(lettering.PageCount());
    for (const auto& [page, corner, bitmap] : lettering.TakeNewStamps()) {
        auto& texture = letteringPages[page];
        if (!texture) texture = NewTexture(Lettering::pageSize);
        const SDL_Rect area{corner.x, corner.y, bitmap.size.x, bitmap.size.y};
        SDL_UpdateTexture(texture.get(), &area, bitmap.pixels.data(), bitmap.BytesPerRow());
    }
}

sdl::Owned<SDL_Texture> Renderer::NewTexture(glm::ivec2 size) const {
    auto texture =
        sdl::Own(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size.x, size.y),
                 "make a texture");
    SDL_SetTextureBlendMode(texture.get(), Premultiplied());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

// SDL has no mipmaps, and pictures shown as small icons would sparkle without one. The bias keeps the others sharp.
void Renderer::AddMipmap(SDL_Texture* texture) const {
    auto* setParameter = sdl::GlFunction<decltype(glTexParameteri)>("glTexParameteri");
    auto* generate = sdl::GlFunction<void(GLenum)>("glGenerateMipmap");
    if (!setParameter || !generate || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return;
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 1);
    generate(GL_TEXTURE_2D);
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, -1);
    SDL_GL_UnbindTexture(texture);
}

}  // namespace hx
