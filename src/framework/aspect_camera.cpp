/*
 * Fits a camera's viewport to a wanted shape and its view to a wanted height, with a second camera
 * behind it to colour the bars. Two small helpers tie a canvas or an object to a camera.
 */
#include "framework/aspect_camera.h"

#include "engine/device/screen.h"
#include "engine/scene/camera.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"

namespace hx {

Ref<Camera> AspectCamera::_camera() const { return object().Get<Camera>(); }

void AspectCamera::OnStart() {
    const auto buildBars = [this](Node root) {
        auto& bars = root.Add<Camera>();
        bars.depth = -99;
        bars.drawsWorld = false;
        bars.background = backgroundColor;
    };
    // The reference is static, so several AspectCameras share one background camera, in the colour
    // of whichever made it.
    if (!_backgroundCamera) _backgroundCamera = Spawn<Camera>({"Background Color Camera", buildBars});
    UpdateScreenRate();
    UpdateFOV();
}

void AspectCamera::OnFrame() {
    // ChangeAspectRate only stores the shape; the viewport follows here.
    if (!IsChangeAspect()) UpdateScreenRate();
}

bool AspectCamera::IsChangeAspect() const { return _camera()->Aspect() == aspectRate(); }

void AspectCamera::UpdateScreenRate() const {
    const float screen = Screen::Current().Size().y / Screen::Current().Size().x;
    const float content = aspect.y / aspect.x;
    // Shrinks one side only. For 9:16 content, a square screen gives a width of 0.5625 and bars at
    // the sides; a 9:20 screen gives a height of 0.8 and bars above and below.
    const Vec2 size = content > screen ? Vec2{screen / content, 1} : Vec2{1, content / screen};
    _camera()->viewport = Rect::Around({0.5f, 0.5f}, size);
}

void AspectCamera::UpdateFOV() const { _camera()->halfHeight = frustumHeight / 2; }

void AspectCamera::ChangeFOV(float height) {
    frustumHeight = height;
    UpdateFOV();
}

void CanvasCameraSetter::SetWorldCamera() const {
    const auto canvas = object().Get<Canvas>();
    if (!canvas->worldCamera) canvas->worldCamera = Camera::Main();
}

void AncherLite::Place() {
    if (!target) target = Camera::Main();
    // The enum values are tenths of the view: RIGHT with CENTER gives (1, 0.5).
    object().SetWorldPosition(target->ViewportToWorld(Vec2{int(h), int(v)} * 0.1f));
}

}  // namespace hx
