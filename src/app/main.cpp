/*
 * Reads the command line into an Options value and runs one game session from it. Play opens the
 * log listeners and the window first, because the engine's setup takes its screen size and desktop
 * from that window. The setup then moves into the engine, which starts the game and runs the main
 * loop until it returns. A standard exception from any of these steps ends up in main's handler,
 * which prints it and exits with 1.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "content/content.h"
#include "engine/backend/curl_http.h"
#include "engine/backend/log_file.h"
#include "engine/backend/machine.h"
#include "engine/backend/main_loop.h"
#include "engine/backend/sdl_audio.h"
#include "engine/backend/size_option.h"
#include "engine/backend/sqlite_store.h"
#include "engine/backend/window.h"
#include "engine/core/time.h"
#include "engine/device/installation.h"
#include "engine/engine.h"

namespace hx {
namespace {

struct Options {
    std::optional<glm::ivec2> size;
    // Filled in when Options is constructed, before parsing, so it holds only if --data-dir is not
    // given.
    std::filesystem::path dataDir = UserDataFolder() / "hexfable";
    bool isDev = false;
    bool isVerbose = false;
};

void Play(const Options& options) {
    // Listens before the window opens, so messages logged while it opens can already reach the
    // terminal.
    const Log::Listener terminal(options.isVerbose ? Log::Level::Info : Log::Level::Error, WriteToTerminal);
    Window window({.title = "Hexfable", .icon = "app_icon", .size = options.size});
    const Log::Listener file(Log::Level::Info, FileSink(options.dataDir / "hexfable.log"));

    EngineSetup setup{.seed = std::random_device()(),
                      .screenSize = window.PixelSize(),
                      .language = UserLanguage(),
                      .assetDir = AssetFolder(),
                      .dataDir = std::filesystem::absolute(options.dataDir),
                      .clock = Clock::SystemTicks,
                      .store = OpenSqliteStore(options.dataDir / "settings.db"),
                      .audio = OpenSdlAudio(),
                      .http = OpenCurlHttp(),
                      .desktop = OpenDesktop(window),
                      .device = ReadDeviceInfo(),
                      .isDev = options.isDev};
    // Has to come before the log line below, which prints the graphics device name from this same
    // record.
    window.DescribeGraphics(setup.device);
    Log::Info("Hexfable {0}, seed {1}, on {2}", ProgramVersion(), setup.seed, setup.device.graphicsDeviceName);

    // Takes its own handle to the store, because the setup is moved into the engine. The inner
    // scope destroys the engine first, so the flush also covers what its shutdown writes.
    const auto store = setup.store;
    {
        Engine engine(std::move(setup));
        StartGame(engine);
        RunMainLoop(engine, window);
    }
    store->Flush();
}

}  // namespace
}  // namespace hx

int main(int argc, char** argv) try {
    hx::Options options;
    CLI::App app("A puzzle game: take groups of one colour to summon fairy-tale characters.", "hexfable");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.size = hx::ParseSizeOption(text); },
           "The size of the window")
        ->type_name("WxH");
    app.add_option("--data-dir", options.dataDir, "Where the save, the log and screenshots are kept")
        ->type_name("DIR")
        ->check([](const std::string& folder) { return folder.empty() ? "expected a folder" : ""; });
    app.add_flag("--dev", options.isDev, "Start with the debug menu and the beta menu on");
    app.add_flag("--verbose", options.isVerbose, "Show the whole log in the terminal");
    app.set_version_flag("--version", "Hexfable " + std::string(hx::ProgramVersion()));
    // On a parse error, --help or --version this macro returns from main with CLI11's exit code,
    // so no window opens.
    CLI11_PARSE(app, argc, argv);

    hx::Play(options);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "hexfable: " << error.what() << '\n';
    return 1;
}
