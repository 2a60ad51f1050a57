#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/scene/component.h"

namespace hx {

// Points of a rectangle, for anchors, pivots and alignment.
namespace Anchor {
constexpr Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
constexpr Vec2 left{0, 0.5f}, centre{0.5f, 0.5f}, right{1, 0.5f};
constexpr Vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
}  // namespace Anchor

// An object in the hands of a template's author: its setters chain, and it turns into a handle to the object or to any
// of its components. It does not watch the object's life, so a closure that outlives the object takes a Ref.
class Node {
public:
    Node(Object& object) : target(&object) {}

    Object* operator->() const { return target; }
    Object& operator*() const { return *target; }

    Node Child(std::string name) const { return target->AddChild(std::move(name)); }
    // Throws when there is no such descendant.
    Node Find(std::string_view path) const;

    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return target->Add<T>(std::forward<Args>(args)...);
    }
    // Throws when the object has no such component.
    template <class T>
    T& Get() const {
        T* found = target->Peek<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }
    template <class T>
    operator Ref<T>() const {
        if constexpr (std::same_as<T, Object>) {
            return target;
        } else {
            return &Get<T>();
        }
    }

    Node Named(std::string name) const;
    Node Tagged(std::string tag) const;
    Node At(Vec2 position) const;
    // Hangs the object on a point of its parent's rectangle.
    Node At(Vec2 anchor, Vec2 position) const;
    Node Size(Vec2 size) const;
    Node Pivot(Vec2 pivot) const;
    Node Anchors(Vec2 min, Vec2 max) const;
    // Fills the parent's rectangle but for the margins.
    Node Stretch(Insets margins = {}) const;
    Node Scale(float factor) const;
    Node Scale(Vec2 factors) const;
    Node Rotate(float degrees) const;
    Node Alpha(float alpha) const;
    Node Hidden() const;

private:
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    Object* target;
};

}  // namespace hx
