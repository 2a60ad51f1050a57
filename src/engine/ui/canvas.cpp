/*
 * Sizes and places the root of an interface. A root canvas in screen space makes itself its
 * object's screenFit, and FitSize and FitToWorld then answer from the viewing camera. In world
 * space the object is scaled once on creation instead, and a canvas below another one does
 * neither.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/device/screen.h"

namespace hx {

float CanvasScaler::ScaleFactor(Vec2 screenPixels) const {
    const Vec2 ratio = screenPixels / glm::max(referenceResolution, 1.0f);
    // A weighted geometric mean of both ratios: 1440 by 1280 pixels against 720 by 1280 gives 2
    // and 1, so a match of 0.5 yields about 1.41.
    return std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
}

void Canvas::OnCreate() {
    if (object().parent() && object().parent()->GetAbove<Canvas>()) return;
    if (space == Space::Screen) {
        object().screenFit = this;
    } else {
        object().scale /= pixelsPerUnit;
    }
}

void Canvas::OnDestroy() { object().screenFit = nullptr; }

Vec2 Canvas::FitSize() const {
    const Ref<Camera> camera = ViewingCamera();
    const Vec2 pixels = camera ? camera->PixelRect().Size() : Screen::Current().Size();
    if (!scaler) scaler = object().Get<CanvasScaler>();
    return scaler ? pixels / scaler->ScaleFactor(pixels) : pixels;
}

Affine Canvas::FitToWorld() const {
    const Ref<Camera> camera = ViewingCamera();
    if (!camera) return Affine::From({}, 0, Vec2{1 / pixelsPerUnit});
    const Rect view = camera->WorldRect();
    return Affine::From(view.min + view.Size() * object().pivot, 0, view.Size() / FitSize());
}

}  // namespace hx
