#pragma once

#include "engine/core/math.h"

namespace hx {

// The surface that the game is drawn on, and what the game asks of it. A desktop has no system bars and does not turn,
// so those wishes are only recorded.
struct Screen {
    static Screen& Current();

    // In pixels, never less than 1 by 1.
    int width() const { return pixels.x; }
    int height() const { return pixels.y; }
    Vec2 Size() const { return pixels; }
    void Resize(glm::ivec2 size) { pixels = glm::max(size, 1); }

    float dpi = 96;
    bool isFullScreen = false;
    bool showsStatusBar = true;
    bool showsNavigationBar = true;
    bool allowsPortrait = true;
    bool allowsLandscape = true;
    // Set while an input field has the focus, with the field's place in screen pixels for the input method's window.
    bool wantsText = false;
    Rect textArea;

private:
    glm::ivec2 pixels{720, 1280};
};

}  // namespace hx
