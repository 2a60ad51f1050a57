#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/local.h"
#include "engine/core/random.h"
#include "engine/device/device_info.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace hx {

class AudioDevice;
class Desktop;
class HttpClient;
class SettingsStore;

// All that the engine takes from outside, so that a run can be repeated.
struct EngineSetup {
    uint64_t seed = 1;
    glm::ivec2 screenSize{720, 1280};
    // The device's language as a two-letter code.
    std::string language = "en";
    std::filesystem::path assetDir;
    std::filesystem::path dataDir;
    // The local time in ticks. Without it the clock starts on a fixed day and follows the frame time.
    std::function<int64_t()> clock;
    std::shared_ptr<SettingsStore> store;
    // A game runs without any of these three.
    std::shared_ptr<AudioDevice> audio;
    std::shared_ptr<HttpClient> http;
    std::shared_ptr<Desktop> desktop;
    DeviceInfo device;
    // The game starts with its developer menus on.
    bool isDev = false;
};

// One running game: its scene, its time and its devices. There is one at a time.
class Engine {
public:
    static Engine& Current();

    explicit Engine(EngineSetup setup);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Runs one frame, all but the drawing. A long stall counts as a short one.
    void Step(float seconds);
    // Runs a frame as long as the target rate makes it.
    void Step() { Step(1.0f / float(targetRate)); }
    // Runs the action when the running frame has ended, or at once between frames.
    void AtFrameEnd(std::function<void()> action);

    const EngineSetup setup;
    Screen screen;
    Input input;
    Templates templates;
    Scene scene;
    Dice dice;
    Dice looksDice;

    int frame = 0;
    float delta = 0;
    double time = 0;
    double realTime = 0;
    int targetRate = 60;
    bool isVSync = true;
    // A developer's pause: no frame runs until P is pressed or the screen is touched.
    bool isPaused = false;
    // Added to the wall clock.
    int64_t clockOffset = 0;

private:
    bool isStepping = false;
    std::vector<std::function<void()>> frameEndActions;
};

}  // namespace hx
