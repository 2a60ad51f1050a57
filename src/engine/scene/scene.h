#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace hx {

// Owns every object, runs the life steps of their components, and loads itself anew when asked.
class Scene {
public:
    static Scene& Current();

    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Object& Create(std::string name, Object* parent = nullptr);
    const std::vector<Object*>& roots() const { return rootObjects; }

    // Searches see active objects only, from the top down and in the order of siblings.
    Ref<Object> Find(std::string_view name) const;
    std::vector<Ref<Object>> FindTagged(std::string_view tag) const;
    Object* FindIf(const std::function<bool(Object&)>& test) const;
    template <class T>
    Ref<T> FindFirst() const {
        Object* found = FindIf([](Object& object) { return object.Peek<T>() != nullptr; });
        return found ? found->Peek<T>() : nullptr;
    }
    // T may be an interface.
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> all;
        FindIf([&](Object& object) {
            for (const auto& component : object.components()) {
                if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
            }
            return false;
        });
        return all;
    }

    // Runs `build`, and only then the OnCreate of the components it added.
    void Build(const std::function<void()>& build);

    // Builds the scene now; the function is kept for reloads.
    void Load(std::function<void(Scene&)> build);
    // At the start of the next frame, destroys all that is not kept across reloads and builds the scene again.
    void Reload() { isReloadWanted = true; }
    bool IsReloading() const { return isReloadWanted; }
    int loadCount() const { return loads; }

private:
    friend class Component;
    friend class Engine;
    friend class Object;

    struct Stepper {
        Ref<Component> component;
        int order;
    };

    void Admit(Component& component);
    void RunCreate(Component& component);
    void RunReload();
    void RunStarts();
    void RunFrameSteps();
    void RunFrameEndSteps();
    void RunDestruction();
    void Clear();

    void Destroy(Object& object);
    void Destroy(Component& component);
    // Both tell whether anything had yet to say it.
    bool SayFarewell(Object& object);
    bool SayFarewell(Component& component);
    void Bury(Object& object);

    std::vector<std::unique_ptr<Object>> objects;
    std::vector<Object*> rootObjects;
    std::vector<Ref<Component>> awaitingCreate, awaitingStart, frameEndSteppers, doomedComponents;
    std::vector<Stepper> steppers, newSteppers;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<std::unique_ptr<Entity>> graveyard;
    std::function<void(Scene&)> builder;
    int buildDepth = 0;
    int loads = 0;
    bool isReloadWanted = false;
};

}  // namespace hx
