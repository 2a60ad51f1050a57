#pragma once

#include "engine/scene/component.h"

namespace hx {

// Outlines what the camera on its object sees, while the debug overlay is on.
class CameraGizmoDrawer : public Component {
public:
    Rgba gizmosColor{0.5f, 0.5f, 0.5f, 1};

private:
    void OnFrameEnd() override;
};

// Tracks the world points at the corners of its camera's view, and marks them while the debug overlay is on.
class TransformViewportToWorld : public Component {
public:
    Vec2 lb{}, rt{}, lt{}, rb{};
    // The screen's size.
    Vec2 scr{};

private:
    void OnFrame() override;
};

}  // namespace hx
