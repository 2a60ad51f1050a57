/*
 * Answers which objects lie under a world point by asking every running collider in a shared list.
 * The test is made in the object's own space, so polygons need no update when objects move.
 */
#include "engine/scene/collider.h"

#include "engine/core/local.h"

namespace hx {
namespace {

struct Colliders {
    std::vector<const Collider*> running;
};

}  // namespace

void Collider::OnEnable() { Local<Colliders>().running.push_back(this); }

void Collider::OnDisable() { std::erase(Local<Colliders>().running, this); }

std::vector<Ref<Object>> Collider::At(Vec2 world) {
    std::vector<Ref<Object>> hits;
    for (const Collider* collider : Local<Colliders>().running) {
        if (collider->Contains(world)) hits.emplace_back(collider->object());
    }
    return hits;
}

bool Collider::Contains(Vec2 world) const {
    const Affine toWorld = object().ToWorld();
    // An object scaled to nothing has no inverse and cannot be hit.
    if (toWorld.Determinant() == 0) return false;
    const Vec2 point = toWorld.Inverse()(world);
    if (polygon.empty()) return object().LocalRect().Contains(point);

    // A point is inside when a ray from it crosses an odd number of edges.
    bool isInside = false;
    // Starting from the last corner closes the polygon.
    Vec2 from = polygon.back();
    for (const Vec2& to : polygon) {
        // Counting just one end of an edge keeps a shared corner from counting twice, and level
        // edges drop out before the division.
        const bool spansRay = (from.y > point.y) != (to.y > point.y);
        if (spansRay && point.x < Lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y))) isInside = !isInside;
        from = to;
    }
    return isInside;
}

}  // namespace hx
