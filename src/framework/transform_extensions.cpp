/*
 * Makes objects turn towards, and line ends follow, other objects. The components remember the
 * position they last acted on and do nothing in a frame where the followed object is still there.
 */
#include "framework/transform_extensions.h"

#include <cmath>

#include "engine/draw/line_renderer.h"

namespace hx {

void TransformExtensions::LookAt2D(Object& self, Vec2 target, Vec2 forward) {
    self.SetWorldRotation(AngleOf(target - self.WorldPosition()) - GetForwardDiffPoint(forward));
}

float TransformExtensions::GetForwardDiffPoint(Vec2 forward) {
    return glm::degrees(std::atan2(forward.x, forward.y)) - 90;
}

// Compares the squared distance, which saves a square root: 1e-10 stands for a distance of 1e-5.
bool TransformExtensions::Differ(Vec2 a, Vec2 b) { return glm::dot(a - b, a - b) >= 1e-10f; }

void LookAt2D::OnFrame() {
    if (!targetObject || !TransformExtensions::Differ(targetObject->WorldPosition(), targetPos)) return;
    targetPos = targetObject->WorldPosition();
    TransformExtensions::LookAt2D(object(), targetPos, 正面とみなす方向);
}

void LineRendererEx::OnFrame() {
    Follow(position0, prePos0, 0);
    Follow(position1, prePos1, 1);
}

void LineRendererEx::Follow(const Ref<Object>& end, Vec2& written, size_t point) const {
    if (!end || !TransformExtensions::Differ(end->position, written)) return;
    written = end->position;
    // The line must already have a point with this index, since at() throws instead of adding one.
    object().Get<LineRenderer>()->points.at(point) = written;
}

}  // namespace hx
