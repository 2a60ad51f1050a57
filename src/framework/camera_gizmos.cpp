/*
 * Draws the bounds of a camera's view as a box at the end of the frame, and its corners as
 * circles.
 */
#include "framework/camera_gizmos.h"

#include "engine/device/screen.h"
#include "engine/draw/overlay.h"
#include "engine/scene/camera.h"
#include "framework/debug.h"

namespace hx {

void CameraGizmoDrawer::OnFrameEnd() {
    if (Qento::Debug::IsPrinting()) Overlay::Box(object().Get<Camera>()->WorldRect(), gizmosColor);
}

void TransformViewportToWorld::OnFrame() {
    const Rect view = object().Get<Camera>()->WorldRect();
    lb = view.min;
    rt = view.max;
    // The world's y grows upwards, so the top corners take the maximum.
    lt = {lb.x, rt.y};
    rb = {rt.x, lb.y};
    scr = Screen::Current().Size();

    // The corners are stored before this test, so they stay current while the overlay is off.
    if (!Qento::Debug::IsPrinting()) return;
    for (const Vec2& corner : {lb, rt, lt, rb}) Overlay::Circle(corner, 0.3f, white);
}

}  // namespace hx
