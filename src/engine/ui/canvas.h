#pragma once

#include "engine/draw/drawable.h"
#include "engine/scene/camera.h"

namespace hx {

// Tells the canvas on its object how many screen pixels a reference pixel is.
class CanvasScaler : public Component {
public:
    Vec2 referenceResolution{720, 1280};
    // 0 keeps the reference width, 1 the reference height.
    float matchWidthOrHeight = 0;

    float ScaleFactor(Vec2 screenPixels) const;
};

// The root of things that are measured in reference pixels. On the screen it covers its camera's view, whatever its
// parents do; in the world it stays where it is put, at 100 pixels a unit. Below another canvas it only sorts anew.
class Canvas final : public SortingGroup, private ScreenFit {
public:
    enum class Space { Screen, World };

    explicit Canvas(Sorting order = {}, Space space = Space::Screen) : space(space) { sorting = order; }

    const Space space;
    // Without one, the main camera.
    Ref<Camera> worldCamera;

private:
    void OnCreate() override;
    void OnDestroy() override;
    Affine FitToWorld() const override;
    Vec2 FitSize() const override;

    Ref<Camera> ViewingCamera() const { return worldCamera ? worldCamera : Camera::Main(); }

    mutable Ref<CanvasScaler> scaler;
};

// Switches the controls and the touches of all below it. Fading is the object's alpha.
class PanelGroup : public Component {
public:
    bool interactable = true;
    // When off, touches pass through to what lies behind.
    bool blocksTouches = true;
};

}  // namespace hx
