/*
 * Walks the scene's tree depth first and lists each running drawable with the placement, sorting
 * and clip that its ancestors decide. The state goes down by value, so what one object changes
 * reaches its children but not its siblings. A stable sort then keeps the tree's order among equal
 * sortings.
 */
#include "engine/draw/draw_order.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace hx {
namespace {

constexpr Rect everywhere{{-1e6f, -1e6f}, {1e6f, 1e6f}};

// The layer alone decides, so an order without a layer is ignored: own {-1, 5} under {2, 3} gives
// {2, 3}.
Sorting OwnOrInherited(Sorting own, Sorting inherited) { return own.layer == Sorting::inherit ? inherited : own; }

void Enter(const Object& object, Shown& state) {
    Placement& placement = state.placement;
    if (const ScreenFit* fit = object.screenFit) {
        placement.toWorld = fit->FitToWorld();
        placement.rect = object.RectOfSize(fit->FitSize());
        state.pixelSize = placement.toWorld.Scale();
    } else {
        // This needs the parent's rectangle, which the next line overwrites with the object's own.
        placement.toWorld = placement.toWorld * object.ToParent(placement.rect);
        placement.rect = object.RectOfSize(object.SizeIn(placement.rect));
    }
    placement.alpha *= object.alpha;
}

void Collect(const Object& object, Shown state, std::vector<Shown>& all) {
    if (!object.IsActive()) return;
    Enter(object, state);
    if (const auto* group = object.Peek<SortingGroup>()) {
        state.sorting = OwnOrInherited(group->sorting, state.sorting);
        if (group->escapesClip) state.clip = everywhere;
    }

    bool clips = false;
    for (const auto& component : object.components()) {
        if (!component->IsRunning()) continue;
        if (const auto* drawable = dynamic_cast<const Drawable*>(component.get())) {
            Shown& shown = all.emplace_back(state);
            shown.drawable = drawable;
            shown.sorting = OwnOrInherited(drawable->sorting, state.sorting);
        } else if (dynamic_cast<const Clip*>(component.get())) {
            clips = true;
        }
    }
    // Narrowed only after the loop, so the drawables on the clipping object itself keep the clip
    // from above, and just its children are cut.
    if (clips) state.clip = state.clip.Intersection(state.placement.toWorld.Bounds(state.placement.rect));
    for (const Object* child : object.children()) Collect(*child, state, all);
}

}  // namespace

std::vector<Shown> InDrawOrder(const Scene& scene) {
    std::vector<Shown> all;
    for (const Object* root : scene.roots()) Collect(*root, {.sorting = {0, 0}, .clip = everywhere}, all);
    std::ranges::stable_sort(all, {}, &Shown::sorting);
    return all;
}

float PixelSizeAt(const Object& object) {
    for (const Object* at = &object; at; at = at->parent()) {
        if (at->screenFit) return at->screenFit->FitToWorld().Scale();
    }
    return 1 / pixelsPerUnit;
}

}  // namespace hx
