#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/draw/bitmap.h"

namespace hx {

class Engine;
struct DeviceInfo;

// The game's window: it hands the player's input to an engine and shows that engine's frames.
class Window {
public:
    struct Options {
        std::string title;
        // The name of a picture that has a page of its own.
        std::string icon;
        // Without one, 9:16 and as large as fits the desktop.
        std::optional<glm::ivec2> size;
        // Needs no display; its frames can only be captured.
        bool isOffscreen = false;
    };

    struct Statistics {
        int framesDrawn = 0;
        // Those of the last frame that was drawn.
        int drawCalls = 0;
    };

    // Throws when there is no display or no OpenGL.
    explicit Window(const Options& options);
    ~Window();

    glm::ivec2 PixelSize() const;
    void DescribeGraphics(DeviceInfo& device) const;

    // Returns false once the player has closed the window.
    bool PassEventsTo(Engine& engine);
    // Draws the running game, unless it looks as it did last time.
    void Show();
    // Draws it in any case, and returns when the last pixel is done.
    void DrawNow();
    Bitmap Capture();
    // Sleeps so long, but wakes for a press or a key, so that a slow frame rate does not delay the answer.
    void SleepUntilInput(double seconds) const;

    const Statistics& statistics() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace hx
