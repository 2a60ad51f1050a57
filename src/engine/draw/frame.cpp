/*
 * Records a frame camera by camera: the background, then the scene in draw order if that camera
 * draws the world, and at the end the overlay. The list's view is shared state that each stage
 * sets before it draws.
 */
#include "engine/draw/frame.h"

#include "engine/core/guarded.h"
#include "engine/device/screen.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/draw_order.h"
#include "engine/draw/overlay.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"

namespace hx {
namespace {

DrawList::View ViewOf(const Camera& camera) {
    const Rect pixels = camera.PixelRect();
    const Vec2 scale = pixels.Size() / camera.WorldRect().Size();
    return {{{scale.x, 0}, {0, scale.y}, camera.WorldToScreen({})}, pixels};
}

void RecordWorld(DrawList& list, const DrawList::View& view) {
    for (const Shown& shown : InDrawOrder(Scene::Current())) {
        if (shown.placement.alpha <= 0) continue;
        // Starts from the camera's view rather than the list's, so one drawable's clip does not
        // narrow the next one's.
        list.view.clip = view.clip.Intersection(view.worldToScreen.Bounds(shown.clip));
        list.view.pixelDensity = shown.pixelSize * view.worldToScreen.Scale();
        if (shown.clip.IsEmpty()) continue;
        Guarded(shown.drawable, [&] { shown.drawable->Draw(list, shown.placement); });
    }
}

}  // namespace

void RecordFrame(DrawList& list) {
    list.Clear(Screen::Current().Size());
    // Kept before the cameras replace the view, so that the overlay is not confined to the last
    // camera's pixels.
    const DrawList::View wholeScreen = list.view;
    Affine worldToScreen;
    for (const Ref<Camera>& camera : Camera::All()) {
        const DrawList::View view = list.view = ViewOf(*camera);
        list.Fill(camera->background);
        if (!camera->drawsWorld) continue;
        RecordWorld(list, view);
        worldToScreen = view.worldToScreen;
    }
    list.view = wholeScreen;
    Overlay::Draw(list, worldToScreen);
}

}  // namespace hx
