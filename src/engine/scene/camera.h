#pragma once

#include "engine/scene/component.h"

namespace hx {

// Looks at the world from its object's position. Screen points are pixels from the bottom left; viewport points are
// fractions of the camera's part of the screen.
class Camera : public Component {
public:
    // The running camera that draws the world.
    static Ref<Camera> Main();
    // The running cameras, by rising depth.
    static std::vector<Ref<Camera>> All();

    // Half of the height of the world that it shows.
    float halfHeight = 6.4f;
    // Its part of the screen, in fractions.
    Rect viewport{{0, 0}, {1, 1}};
    Rgba background = black;
    int depth = 0;
    // When off, it only fills its viewport with the background.
    bool drawsWorld = true;

    Rect PixelRect() const;
    float Aspect() const;
    Rect WorldRect() const;
    Vec2 ViewportToWorld(Vec2 point) const;
    Vec2 ScreenToWorld(Vec2 point) const;
    Vec2 WorldToScreen(Vec2 point) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace hx
