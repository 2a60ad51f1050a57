/*
 * Opens the game's window, passes SDL's events to the engine and shows the engine's frames.
 * PassEventsTo drains SDL's queue into the engine's input and then updates the screen's size. Show
 * records the frame into one of two draw lists and compares it with the one last presented; only
 * if something differs does it draw, present and swap the lists. `isStale` links these paths:
 * window events and DrawNow set it, and it makes Show draw even an unchanged frame.
 */
#include "engine/backend/window.h"

#include <SDL_image.h>
#include <SDL_opengl.h>

#include <thread>

#include "engine/backend/renderer.h"
#include "engine/backend/sdl_input.h"
#include "engine/draw/frame.h"
#include "engine/draw/lettering.h"
#include "engine/draw/picture_library.h"
#include "engine/engine.h"

namespace hx {
namespace {

constexpr Vec2 referenceSize{720, 1280};

// Video stays up until the process ends: loading OpenGL is slow, and tests open one window after another.
void StartVideo(bool isOffscreen) {
    // The first window thus decides for the whole process whether video is offscreen.
    if (SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (isOffscreen) {
        // The driver hint must be set before the video subsystem starts. Override priority beats
        // an SDL_VIDEODRIVER from the environment, while the plain hint in the other branch gives
        // way to it.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to itself, SDL would quietly open an invisible window where there is no display.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) sdl::Fail("find a display");
    if (SDL_GL_LoadLibrary(nullptr) != 0) sdl::Fail("load OpenGL");
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // SDL may switch text input on by itself when video starts. It stays off until GrantWishes
    // sees a screen that wants text.
    SDL_StopTextInput();
}

glm::ivec2 LargestPortraitSize() {
    constexpr float roomForTitleBar = 64;
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return referenceSize;
    // Whole steps of 9 by 16 keep the ratio exact: a usable desktop of 1920x1080 leaves 1016 for
    // the height, so 213 and 63 steps fit, and the smaller gives 567x1008.
    const Vec2 steps = glm::floor(Vec2(desktop.w, float(desktop.h) - roomForTitleBar) / Vec2{9, 16});
    return Vec2{9, 16} * std::min(steps.x, steps.y);
}

sdl::Owned<SDL_Window> OpenWindow(const Window::Options& options) {
    StartVideo(options.isOffscreen);
    const glm::ivec2 size = options.size ? *options.size : LargestPortraitSize();
    auto window =
        sdl::Own(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                 "open a window");
    // The icon is optional: if its picture or file cannot be loaded, the window opens without it.
    if (const Picture icon = Picture::Find(options.icon)) {
        const sdl::Owned<SDL_Surface> surface(IMG_Load(PicturePages()[icon.info().page].file.c_str()));
        if (surface) SDL_SetWindowIcon(window.get(), surface.get());
    }
    return window;
}

glm::ivec2 PixelSizeOf(SDL_Window* window) {
    glm::ivec2 size{};
    SDL_GetWindowSizeInPixels(window, &size.x, &size.y);
    return glm::max(size, 1);
}

float PixelDensityOf(SDL_Window* window) {
    // The tighter side decides: 1080x1920 gives 1.5, but 1440x1280 gives min(2, 1) = 1.
    const Vec2 ratio = Vec2(PixelSizeOf(window)) / referenceSize;
    return std::min(ratio.x, ratio.y);
}

}  // namespace

struct Window::State {
    explicit State(const Options& options)
        : window(OpenWindow(options)), renderer(window.get(), PixelDensityOf(window.get())) {}

    Affine PointsToScreen() const {
        glm::ivec2 points{};
        SDL_GetWindowSize(window.get(), &points.x, &points.y);
        const Vec2 pixels = PixelSizeOf(window.get());
        const Vec2 scale = pixels / Vec2(glm::max(points, 1));
        // Window points count down from the top, screen pixels up from the bottom. With 400x800
        // points on 800x1600 pixels, the point (0.5, 0.5) becomes (1, 1599).
        return {{scale.x, 0}, {0, -scale.y}, {0, pixels.y}};
    }

    void GrantWishes(const Screen& screen) {
        // The exchange remembers the wish, so SDL is asked only when it changes, not on every
        // frame.
        if (std::exchange(isFullScreen, screen.isFullScreen) != screen.isFullScreen) {
            SDL_SetWindowFullscreen(window.get(), isFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        }
        if (screen.wantsText != bool(SDL_IsTextInputActive()))
            (screen.wantsText ? SDL_StartTextInput : SDL_StopTextInput)();
        if (screen.wantsText && std::exchange(textArea, screen.textArea) != screen.textArea) {
            const Rect area = PointsToScreen().Inverse().Bounds(textArea);
            const SDL_Rect points{int(area.min.x), int(area.min.y), int(area.Size().x), int(area.Size().y)};
            SDL_SetTextInputRect(&points);
        }
    }

    void Record() {
        // The density is set before recording, and unused pictures are dropped after it, because
        // only the finished list tells which ones are shown.
        renderer.SetPixelDensity(PixelDensityOf(window.get()));
        lettering.BeginFrame();
        RecordFrame(recorded);
        renderer.DropUnusedPictures(recorded);
    }

    void Draw() {
        renderer.Draw(recorded, lettering);
        ++statistics.framesDrawn;
        statistics.drawCalls = int(recorded.Batches().size());
    }

    // Members are built in this order and destroyed in reverse: the renderer needs the window, and
    // both lists refer to the lettering.
    sdl::Owned<SDL_Window> window;
    Renderer renderer;
    Lettering lettering;
    DrawList recorded{lettering};
    DrawList onScreen{lettering};
    // The window's contents cannot be trusted to be those of `onScreen`.
    bool isStale = true;
    bool isFullScreen = false;
    Rect textArea;
    Statistics statistics;
};

Window::Window(const Options& options) : state(std::make_unique<State>(options)) {}

Window::~Window() = default;

glm::ivec2 Window::PixelSize() const { return PixelSizeOf(state->window.get()); }

void Window::DescribeGraphics(DeviceInfo& device) const {
    auto* getString = sdl::GlFunction<decltype(glGetString)>("glGetString");
    // Needs a current OpenGL context. Where OpenGL gives no text, the field keeps its value.
    for (const auto& [name, field] :
         {std::pair{GL_RENDERER, &device.graphicsDeviceName}, {GL_VENDOR, &device.graphicsDeviceVendor}}) {
        if (const GLubyte* text = getString(name)) *field = reinterpret_cast<const char*>(text);
    }
}

bool Window::PassEventsTo(Engine& engine) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        // A window event may mean a resize or lost contents, so the next frame is drawn even if
        // its list is unchanged.
        if (event.type == SDL_WINDOWEVENT) state->isStale = true;
        if (auto input = TranslateEvent(event, state->PointsToScreen())) engine.input.Push(std::move(*input));
    }
    engine.screen.Resize(PixelSize());
    // The density is asked for only while stale, which covers the first call and a move to another
    // display. If SDL does not know it, the old value stays.
    if (float dpi = 0; state->isStale &&
                       SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(state->window.get()), &dpi, nullptr, nullptr) == 0) {
        engine.screen.dpi = dpi;
    }
    return true;
}

void Window::Show() {
    const Engine& engine = Engine::Current();
    state->GrantWishes(engine.screen);
    if (SDL_GetWindowFlags(state->window.get()) & SDL_WINDOW_MINIMIZED) return;

    state->Record();
    if (!state->isStale && !state->lettering.HasNewStamps() && state->recorded.LooksLike(state->onScreen)) return;
    state->renderer.SetVSync(engine.isVSync);
    state->Draw();
    state->renderer.Present();
    // Swapping avoids a copy; the next Record writes over the older list.
    std::swap(state->recorded, state->onScreen);
    state->isStale = false;
}

void Window::DrawNow() {
    state->Record();
    state->Draw();
    state->renderer.WaitUntilDrawn();
    // This frame was drawn but not presented, and the lists were not swapped, so a comparison with
    // `onScreen` would prove nothing.
    state->isStale = true;
}

Bitmap Window::Capture() {
    DrawNow();
    return state->renderer.ReadPixels();
}

void Window::SleepUntilInput(double seconds) const {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < end) {
        SDL_PumpEvents();
        // Only peeks: the events stay queued for PassEventsTo. The ranges take in button presses
        // and releases, the wheel, keys and text, but not mouse motion, which therefore does not
        // end the sleep.
        if (SDL_HasEvents(SDL_MOUSEBUTTONDOWN, SDL_MOUSEWHEEL) || SDL_HasEvents(SDL_KEYDOWN, SDL_TEXTINPUT)) return;
        // Sleeps in slices of at most 10 ms, so input is noticed about that soon, and the last
        // slice stops at `end`.
        std::this_thread::sleep_until(
            std::min<std::remove_const_t<decltype(end)>>(end, Clock::now() + std::chrono::milliseconds(10)));
    }
}

const Window::Statistics& Window::statistics() const { return state->statistics; }

}  // namespace hx
