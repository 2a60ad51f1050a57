#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/entity.h"

namespace hx {

class Component;

// Places an object on the screen without regard to its parents, as a canvas does.
class ScreenFit {
public:
    virtual Affine FitToWorld() const = 0;
    virtual Vec2 FitSize() const = 0;

protected:
    ~ScreenFit() = default;
};

// A node of the scene: a name, a place, children and components. The scene owns it.
//
// Every object is also a rectangle. Its anchors pick a part of its parent's rectangle, in fractions from the bottom
// left; `size` is added to that part's size, and `position` leads from that part to the object's pivot. With the
// default anchors `position` is simply the place relative to the parent's centre, and `size` the size.
class Object final : public Entity {
public:
    ~Object() override;

    std::string name;
    std::string tag;

    Vec2 position{};
    // Added to the position. Animations move this, so they work wherever a layout has put the object.
    Vec2 shift{};
    Vec2 scale{1, 1};
    float rotation = 0;
    // Fades the object and all below it.
    float alpha = 1;

    Vec2 size{};
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    const ScreenFit* screenFit = nullptr;

    std::string ToString() const override { return name; }

    void SetActive(bool active);
    bool IsActiveSelf() const { return isActiveSelf; }
    // Active itself, and all its ancestors too.
    bool IsActive() const { return isActive; }

    // Takes effect at the end of the frame, or of the frame in which the delay runs out.
    void Destroy(float delay = 0);
    // Handles go dead at once; the memory stays until the end of the frame.
    void DestroyNow();
    // Lets a top-level object outlive the reloads of the scene.
    void KeepAcrossReloads() { isPersistent = true; }

    Object* parent() const { return parentObject; }
    const std::vector<Object*>& children() const { return childObjects; }
    // Null is the top level. The object becomes the last child and keeps its place in the world, or else its fields.
    // One that is being destroyed stays where it is.
    void SetParent(Object* newParent, bool keepWorldPlace = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    Object& AddChild(std::string childName);
    // Follows a path of names such as "Canvas/Norma/NormaText". Hidden children are found too.
    Ref<Object> Find(std::string_view path) const;
    std::string Path() const;

    Vec2 RectSize() const;
    // The rectangle in the object's own space, whose origin is the pivot.
    Rect LocalRect() const { return RectOfSize(RectSize()); }
    Rect RectOfSize(Vec2 rectSize) const { return {-pivot * rectSize, (1.0f - pivot) * rectSize}; }
    // For walks from the top down, which know the parent's rectangle already.
    Vec2 SizeIn(const Rect& parentRect) const { return parentRect.Size() * (anchorMax - anchorMin) + size; }
    Affine ToParent(const Rect& parentRect) const;
    Affine ToWorld() const;
    Rect WorldBounds() const { return ToWorld().Bounds(LocalRect()); }
    Vec2 WorldPosition() const { return ToWorld().origin; }
    void SetWorldPosition(Vec2 world);
    float WorldRotation() const;
    void SetWorldRotation(float degrees);

    // Inside a template the component's OnCreate waits until the whole template stands; otherwise it runs at once.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& Adopt(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return ownComponents; }

    // The first component that is a T.
    template <class T>
    Ref<T> Get() const {
        return Peek<T>();
    }
    // The same as a plain pointer, which also serves for interfaces that are no components.
    template <class T>
    T* Peek() const {
        for (const auto& component : ownComponents) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> all;
        for (const auto& component : ownComponents) {
            if (auto* found = dynamic_cast<T*>(component.get())) all.emplace_back(found);
        }
        return all;
    }
    // These three look at the object itself first, and do not skip hidden objects.
    template <class T>
    Ref<T> GetAbove() const {
        for (const Object* at = this; at; at = at->parentObject) {
            if (T* found = at->Peek<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    Ref<T> GetBelow() const {
        if (T* found = Peek<T>()) return found;
        for (const Object* child : childObjects) {
            if (auto found = child->GetBelow<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<Ref<T>> GetAllBelow() const {
        auto all = GetAll<T>();
        for (const Object* child : childObjects) {
            for (auto& found : child->GetAllBelow<T>()) all.push_back(std::move(found));
        }
        return all;
    }

private:
    friend class Scene;
    Object() = default;

    Rect ParentRect() const;
    std::vector<Object*>& Siblings() const;
    void RefreshActive();

    Object* parentObject = nullptr;
    std::vector<Object*> childObjects;
    std::vector<std::unique_ptr<Component>> ownComponents;
    size_t sceneSlot = 0;
    bool isActiveSelf = true;
    bool isActive = true;
    bool isPersistent = false;
    bool isDying = false;
};

}  // namespace hx
