#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/content.h"
#include "engine/backend/window.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "temporary_folder.h"

namespace hx::lab {

// The game without a window, stepped by hand and touched through the real pointer. Points are pixels from the top
// left. What cannot be done is thrown as an exception.
class Driver {
public:
    // Steps the engine once, and may time or draw that frame.
    using FrameRunner = std::function<void(Driver&)>;

    struct Options {
        uint64_t seed = 1;
        glm::ivec2 size{720, 1280};
        std::string language = "en";
        // Without one the game works in a temporary folder, and its settings stay in memory.
        std::filesystem::path dataDir;
        bool isDev = false;
        // Stands in for the store that the data folder would give.
        std::shared_ptr<SettingsStore> store;
        std::shared_ptr<HttpClient> http;
        // Hears what the game plays. Without one it plays to no one.
        std::shared_ptr<AudioDevice> audio;
        std::function<void(Engine&)> start = StartGame;
        FrameRunner runFrame;
    };

    struct Control {
        std::string path;
        std::string text;
        Vec2 point;
    };

    explicit Driver(Options given);
    ~Driver();

    Engine& engine() const { return *game; }
    // Ends the game and starts another on the same store.
    void Restart();

    // Each frame is as long as the current target rate makes it.
    void Step(int frames = 1);
    void AdvanceClock(double seconds);
    // How far the wall clock has come from its fixed start.
    int64_t ElapsedTicks() const;

    // Each of these runs the frames that it takes for the game to see it.
    void Down(Vec2 point);
    void Move(Vec2 point);
    void Up();
    void Tap(Vec2 point);
    void Press(Key key);
    void Type(const std::string& text);

    // Turns the engine's screen pixels, which count from the bottom, into the driver's, and back.
    Vec2 Flipped(Vec2 point) const { return {point.x, game->screen.Size().y - point.y}; }

    // All that a touch would reach now. Of several with one path, the later ones end in "#2", "#3" and so on.
    std::vector<Control> Controls() const;
    // Taps the one control whose path ends so. A whole path counts before whole names, and those before a part of one.
    void Click(std::string_view path);

    // Opened on first use.
    Window& window();
    void Shot(const std::filesystem::path& file) { window().Capture().WritePng(file); }

    // The error lines that have been logged since the driver was made.
    const std::vector<std::string>& errors() const { return errorLines; }
    // The links and files that the game has handed to the desktop.
    const std::vector<std::string>& opened() const { return openedTargets; }

private:
    class StandInDesktop;

    void Send(Input::Event event);

    Options options;
    std::optional<TemporaryFolder> temporaryFolder;
    std::vector<std::string> errorLines;
    std::vector<std::string> openedTargets;
    Log::Listener errorListener;
    std::unique_ptr<Window> offscreen;
    std::unique_ptr<Engine> game;
};

}  // namespace hx::lab
