/*
 * Draws batches of triangles through SDL's OpenGL renderer and looks after the textures they use.
 * A picture page is read on another thread, turned into a texture when a batch first needs it, and
 * may later be dropped and read again. Draw starts the reads, uploads new lettering and then
 * draws, waiting for any page that is not ready. Present puts the result on the screen.
 */
#include "engine/backend/renderer.h"

#include <SDL_opengl.h>
#include <malloc.h>

#include "engine/core/log.h"
#include "engine/draw/lettering.h"
#include "engine/draw/picture_library.h"

namespace hx {
namespace {

// The colours already carry their alpha, so the source is added as it is. Multiplying by alpha
// again would darken soft edges.
SDL_BlendMode Premultiplied() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// In eighths, so that a resize seldom reloads anything.
float ShareToLoad(const PicturePage& page, float pixelDensity) {
    // For a page density of 2 and a pixel density of 1.3, ceil(5.2 - 0.1) / 8 gives 0.75. The 0.1
    // keeps a ratio barely over an eighth from going up to the next.
    return std::clamp(std::ceil(8 * pixelDensity / page.density - 0.1f) / 8, 0.5f, 1.0f);
}

// Atlas pictures also serve as small icons, which would sparkle without a second level.
std::vector<Bitmap> ReadLevels(const PicturePage& page, float share) {
    std::vector<Bitmap> levels;
    levels.push_back(Bitmap::ReadPng(page.file, share));
    if (page.isAtlas) levels.push_back(levels[0].Halved());
    return levels;
}

// NewTexture calls OpenGL directly on SDL's textures, so no other driver will do.
int OpenGlDriver() {
    for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
        SDL_RendererInfo driver;
        if (SDL_GetRenderDriverInfo(index, &driver) == 0 && std::string_view(driver.name) == "opengl") return index;
    }
    throw std::runtime_error("this SDL was built without OpenGL");
}

}  // namespace

Renderer::Renderer(SDL_Window* window, float pixelDensity) : pages(PicturePages().size()) {
    // Left to adapt these limits, the allocator would hold on to the freed pixels of every page: some 50 MB.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
    // This needs no renderer yet: it starts reading the resident pages, which goes on while OpenGL
    // starts.
    SetPixelDensity(pixelDensity);
    // Naming a driver turns batching off unless it is asked for.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    renderer = sdl::Own(SDL_CreateRenderer(window, OpenGlDriver(), SDL_RENDERER_ACCELERATED), "start OpenGL");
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
        // This drops the texture made at the old share. If a read is still running, it also waits
        // for it, as a future from std::async does when it is let go.
        pages[i] = {share};
        if (baked.isResident) StartReading(i);
    }
}

void Renderer::StartReading(size_t index) {
    Page& page = pages[index];
    // A page that is loaded or under way is left alone, so Draw can ask for it every frame. Taking
    // the result in LoadPage ends the future's validity, which lets a dropped page be read again.
    if (page.texture || page.reading.valid()) return;
    page.reading = std::async(std::launch::async, ReadLevels, PicturePages()[index], page.share);
}

void Renderer::SetVSync(bool on) {
    if (std::exchange(isVSync, on) != on) SDL_RenderSetVSync(renderer.get(), on);
}

void Renderer::Draw(const DrawList& list, Lettering& lettering) {
    // The pages of a new screen are read side by side.
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.texture.kind == TextureId::Kind::Pictures) StartReading(batch.texture.page);
    }
    // New letters must be in their textures before any batch that shows them is drawn.
    UploadLettering(lettering);

    const Rgba background = list.background();
    const auto byte = [](float channel) { return Uint8(std::lround(channel * 255)); };
    SDL_SetRenderDrawColor(renderer.get(), byte(background.r), byte(background.g), byte(background.b), 255);
    SDL_RenderClear(renderer.get());

    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.triangles.empty()) continue;
        constexpr int stride = sizeof(DrawList::Vertex);
        const DrawList::Vertex& first = batch.triangles.front();
        // Positions, colours and texture coordinates are read straight out of the vertices, one
        // stride apart. There are no indices, so every three vertices make a triangle.
        SDL_RenderGeometryRaw(renderer.get(), TextureOf(batch.texture), &first.position.x, stride,
                              reinterpret_cast<const SDL_Color*>(first.color.data()), stride, &first.uv.x, stride,
                              int(batch.triangles.size()), nullptr, 0, 0);
    }
}

Bitmap Renderer::ReadPixels() const {
    Bitmap bitmap(OutputSize());
    // Call this before Present, after which the back buffer's content is no longer certain.
    if (SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(),
                             bitmap.BytesPerRow()) != 0) {
        sdl::Fail("read the screen");
    }
    // Whether the window has an alpha channel depends on the display.
    for (uint32_t& pixel : bitmap.pixels) pixel |= 0xff000000;
    return bitmap;
}

void Renderer::Present() { SDL_RenderPresent(renderer.get()); }

void Renderer::WaitUntilDrawn() const {
    // SDL holds drawing back in batches, and glFinish waits only for commands that OpenGL has been
    // given.
    SDL_RenderFlush(renderer.get());
    sdl::GlFunction<decltype(glFinish)>("glFinish")();
}

void Renderer::DropUnusedPictures(const DrawList& shown) {
    const Clock::time_point now = Clock::now();
    bool isNewScreen = false;
    for (const DrawList::Batch& batch : shown.Batches()) {
        if (batch.texture.kind != TextureId::Kind::Pictures) continue;
        pages[batch.texture.page].lastShown = now;
        // A shown page without a texture marks a new screen, and the pages it does not use then go
        // at once instead of after four seconds. This must run before Draw has loaded the same
        // list, or no page would be missing.
        isNewScreen |= !pages[batch.texture.page].texture;
    }
    const auto patience = std::chrono::seconds(isNewScreen ? 0 : 4);
    for (size_t i = 0; i < pages.size(); ++i) {
        // Pages shown just now have waited exactly 0, which is not more than a patience of 0, so
        // they stay.
        if (!PicturePages()[i].isResident && now - pages[i].lastShown > patience) pages[i].texture.reset();
    }
}

SDL_Texture* Renderer::TextureOf(TextureId id) {
    switch (id.kind) {
        case TextureId::Kind::Pictures: return LoadPage(id.page);
        case TextureId::Kind::Lettering: return letteringPages[id.page].get();
        case TextureId::Kind::Plain: break;
    }
    // Without a texture, SDL fills the triangles with their vertex colours alone.
    return nullptr;
}

SDL_Texture* Renderer::LoadPage(size_t index) {
    Page& page = pages[index];
    if (page.texture) return page.texture.get();

    try {
        // StartReading must have been called for this page. The call waits for the read to end and
        // throws here whatever ReadLevels threw on its thread.
        page.texture = NewTexture(page.reading.get());
    } catch (const std::exception& error) {
        // An empty stand-in keeps the complaint from coming every frame.
        Log::Error(error.what());
        page.texture = NewTexture(std::vector{Bitmap({1, 1})});
    }
    return page.texture.get();
}

void Renderer::UploadLettering(Lettering& lettering) {
    // If there are fewer pages than before, the textures past the new count are freed.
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

// SDL has no mipmaps, so the storage of a texture of its making is replaced. The bias keeps the first level in use
// until a picture is shown at half of its size.
sdl::Owned<SDL_Texture> Renderer::NewTexture(const std::vector<Bitmap>& levels) const {
    auto* setParameter = sdl::GlFunction<decltype(glTexParameterf)>("glTexParameterf");
    auto* setPixelStore = sdl::GlFunction<decltype(glPixelStorei)>("glPixelStorei");
    auto* setImage = sdl::GlFunction<decltype(glTexImage2D)>("glTexImage2D");

    // One pixel is enough, as the first level below replaces the storage. SDL still takes the
    // texture for 1 by 1, which does no harm in Draw, where coordinates are shares of the texture
    // and not pixels.
    auto texture = NewTexture(glm::ivec2(1));
    if (SDL_GL_BindTexture(texture.get(), nullptr, nullptr) != 0) sdl::Fail("fill a texture");
    if (levels.size() > 1) {
        // OpenGL otherwise expects levels all the way down to one pixel, and treats a texture
        // lacking them as incomplete.
        setParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, float(levels.size() - 1));
        setParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        // At half size the level of detail is 1. Less 0.5, it is just at the point where the
        // nearest level changes from the first to the second.
        setParameter(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, -0.5f);
    }
    // SDL's own uploads set a row length, and one left over would skew these bitmaps, whose rows
    // are read end to end.
    setPixelStore(GL_UNPACK_ROW_LENGTH, 0);
    for (int level = 0; const Bitmap& bitmap : levels) {
        setImage(GL_TEXTURE_2D, level++, GL_RGBA8, bitmap.size.x, bitmap.size.y, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    }
    SDL_GL_UnbindTexture(texture.get());
    return texture;
}

}  // namespace hx
