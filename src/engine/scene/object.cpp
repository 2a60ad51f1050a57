/*
 * Keeps an object's place in the tree, its active state and its geometry. The active state is
 * stored and pushed down to the children on a change, while sizes and world transforms are worked
 * out afresh by walking up the parents. Creation, destruction and the admission of components go
 * through the current Scene, which owns the objects.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace hx {

Object::~Object() = default;

void Object::SetActive(bool active) {
    if (std::exchange(isActiveSelf, active) != active) RefreshActive();
}

// The steps that this calls may add components, and add, move or destroy children.
void Object::RefreshActive() {
    // Reads the parent's stored state, so a parent must be refreshed before its children. A child
    // hidden by itself stays hidden when its parent is shown again.
    const bool active = isActiveSelf && life() && (!parentObject || parentObject->isActive);
    if (std::exchange(isActive, active) == active) return;
    // The index and the copy of the child list hold up when a step changes either list. A child
    // destroyed on the way is still in memory, in the scene's graveyard.
    for (size_t i = 0; i < ownComponents.size(); ++i) ownComponents[i]->RefreshRunning();
    for (Object* child : std::vector(childObjects)) child->RefreshActive();
}

void Object::Destroy(float delay) {
    if (delay > 0) {
        After(delay, [this] { Destroy(); });
    } else {
        Scene::Current().doomedObjects.emplace_back(this);
    }
}

void Object::DestroyNow() { Scene::Current().Destroy(*this); }

std::vector<Object*>& Object::Siblings() const {
    return parentObject ? parentObject->childObjects : Scene::Current().rootObjects;
}

void Object::SetParent(Object* newParent, bool keepWorldPlace) {
    if (isDying) return;
    if (newParent && !newParent->life()) ThrowDeadRef(typeid(Object*));
    // The checks come before any change, so a throw leaves the object where it was.
    for (const Object* at = newParent; at; at = at->parentObject) {
        if (at == this) throw std::logic_error(name + " cannot stand below itself");
    }
    const Affine world = ToWorld();
    // Siblings() goes by parentObject, so the object must leave the old list before the parent
    // changes and join the new one after.
    std::erase(Siblings(), this);
    parentObject = newParent;
    Siblings().push_back(this);

    const Affine parentToWorld = newParent ? newParent->ToWorld() : Affine{};
    if (keepWorldPlace && !screenFit && parentToWorld.Determinant() != 0) {
        const Affine local = parentToWorld.Inverse() * world;
        // A mirrored transform is put down to the x axis. Axes (1, 0) and (0, -1) give a scale of
        // {-1, 1} and a half turn, which together flip y alone.
        const float mirror = local.Determinant() < 0 ? -1 : 1;
        scale = {glm::length(local.xAxis) * mirror, glm::length(local.yAxis)};
        rotation = AngleOf(local.xAxis * mirror);
        SetWorldPosition(world.origin);
    }
    RefreshActive();
}

int Object::SiblingIndex() const { return int(std::ranges::find(Siblings(), this) - Siblings().begin()); }

void Object::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    if (std::erase(siblings, this) == 0) return;
    // The index counts without the object itself: moving a to 2 in a, b, c leaves b, c and then
    // puts a last. Indices out of range go to the nearest end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
}

Object& Object::AddChild(std::string childName) { return Scene::Current().Create(std::move(childName), this); }

Ref<Object> Object::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Object* child : childObjects) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // If the rest of the path fails here, the search goes on with later siblings of the same
        // name.
        if (auto found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::string Object::Path() const { return parentObject ? parentObject->Path() + "/" + name : name; }

Rect Object::ParentRect() const { return parentObject ? parentObject->LocalRect() : Rect{}; }

Vec2 Object::RectSize() const {
    if (screenFit) return screenFit->FitSize();
    return anchorMin == anchorMax ? size : SizeIn(ParentRect());
}

Affine Object::ToParent(const Rect& parentRect) const {
    const Vec2 anchor = parentRect.min + parentRect.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
    return Affine::From(anchor + position + shift, rotation, scale);
}

Affine Object::ToWorld() const {
    if (screenFit) return screenFit->FitToWorld();
    const Affine local = ToParent(ParentRect());
    return parentObject ? parentObject->ToWorld() * local : local;
}

void Object::SetWorldPosition(Vec2 world) {
    const Vec2 inParent = parentObject ? parentObject->ToWorld().Inverse()(world) : world;
    // With the position at zero, ToParent gives the anchor point plus the shift. If that is 105
    // and the target is 120, the position becomes 15.
    position = {};
    position = inParent - ToParent(ParentRect()).origin;
}

float Object::WorldRotation() const {
    if (screenFit) return 0;
    return rotation + (parentObject ? parentObject->WorldRotation() : 0);
}

void Object::SetWorldRotation(float degrees) {
    rotation = degrees - (parentObject ? parentObject->WorldRotation() : 0);
}

Component& Object::Adopt(std::unique_ptr<Component> component) {
    if (!life()) ThrowDeadRef(typeid(Object*));
    Component& added = *ownComponents.emplace_back(std::move(component));
    // The component must be in the list and know its owner before Admit, which may run its
    // OnCreate at once.
    added.owner = this;
    Scene::Current().Admit(added);
    return added;
}

}  // namespace hx
