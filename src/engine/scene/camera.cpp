/*
 * Tracks the running cameras in a shared list and converts points between world, viewport and
 * screen. The conversions rest on PixelRect and WorldRect, which are worked out anew on each call,
 * so a moved object or resized screen counts at once.
 */
#include "engine/scene/camera.h"

#include <algorithm>

#include "engine/core/local.h"
#include "engine/device/screen.h"

namespace hx {
namespace {

struct Cameras {
    std::vector<Ref<Camera>> running;
};

}  // namespace

void Camera::OnEnable() { Local<Cameras>().running.emplace_back(this); }

void Camera::OnDisable() { std::erase(Local<Cameras>().running, Ref<Camera>(this)); }

// The camera enabled first wins, whatever its depth.
Ref<Camera> Camera::Main() {
    for (const auto& camera : Local<Cameras>().running) {
        if (camera->drawsWorld) return camera;
    }
    return nullptr;
}

std::vector<Ref<Camera>> Camera::All() {
    auto all = Local<Cameras>().running;
    // Sorts a copy, so Main keeps its order; cameras of equal depth stay in the order of enabling.
    std::ranges::stable_sort(all, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    return all;
}

Rect Camera::PixelRect() const {
    const Vec2 screen = Screen::Current().Size();
    const Vec2 corner = viewport.min * screen;
    // At least one pixel each way, so that later divisions by the size do not meet zero.
    return {corner, glm::max(viewport.max * screen, corner + 1.0f)};
}

float Camera::Aspect() const {
    const Vec2 size = PixelRect().Size();
    return size.x / size.y;
}

// With a half height of 6.4 on a full 720 x 1280 screen, the aspect is 0.5625 and the area 7.2 by
// 12.8.
Rect Camera::WorldRect() const { return Rect::Around(object().WorldPosition(), Vec2{Aspect(), 1} * halfHeight * 2.0f); }

Vec2 Camera::ViewportToWorld(Vec2 point) const {
    const Rect world = WorldRect();
    return world.min + world.Size() * point;
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
    const Rect pixels = PixelRect();
    return ViewportToWorld((point - pixels.min) / pixels.Size());
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    const Rect pixels = PixelRect();
    const Rect world = WorldRect();
    return pixels.min + pixels.Size() * (point - world.min) / world.Size();
}

}  // namespace hx
