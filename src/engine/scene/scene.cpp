/*
 * Owns the objects and takes their components through life: OnCreate on admission or after a
 * build, then OnStart, the frame steps and OnDestroy. The callbacks may create or destroy almost
 * anything, so queues hold handles that are tested before use, and are swapped out or added to
 * elsewhere while they are walked. Destruction has two stages: a farewell to the whole subtree,
 * then a burial that ends lives and moves the memory to the graveyard, which RunDestruction
 * empties.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/core/guarded.h"
#include "engine/engine.h"

namespace hx {
namespace {

// Walks the live lists, so the test must not add, move or destroy objects. Skipping an inactive
// object skips all below it, which is inactive too.
Object* Search(const std::vector<Object*>& objects, const std::function<bool(Object&)>& test) {
    for (Object* object : objects) {
        if (!object->IsActive()) continue;
        if (test(*object)) return object;
        if (Object* found = Search(object->children(), test)) return found;
    }
    return nullptr;
}

}  // namespace

Scene& Scene::Current() { return Engine::Current().scene; }

Object& Scene::Create(std::string name, Object* parent) {
    if (parent && !parent->life()) ThrowDeadRef(typeid(Object*));
    Object& object = *objects.emplace_back(new Object);
    object.sceneSlot = objects.size() - 1;
    object.name = std::move(name);
    object.parentObject = parent;
    object.isActive = !parent || parent->isActive;
    object.Siblings().push_back(&object);
    return object;
}

Object* Scene::FindIf(const std::function<bool(Object&)>& test) const { return Search(rootObjects, test); }

Ref<Object> Scene::Find(std::string_view name) const {
    return FindIf([name](Object& object) { return object.name == name; });
}

std::vector<Ref<Object>> Scene::FindTagged(std::string_view tag) const {
    std::vector<Ref<Object>> all;
    FindIf([&](Object& object) {
        if (object.tag == tag) all.emplace_back(object);
        return false;
    });
    return all;
}

void Scene::Build(const std::function<void()>& build) {
    const size_t waiting = awaitingCreate.size();
    ++buildDepth;
    try {
        build();
    } catch (...) {
        --buildDepth;
        // Drops just what this build added: if 3 were waiting and a nested build added 2 before it
        // threw, the 3 remain. The dropped ones get no OnCreate, and so no OnDestroy either.
        awaitingCreate.resize(waiting);
        throw;
    }
    if (--buildDepth > 0) return;
    // Only the outermost build gets here. The queue is swapped out because an OnCreate may run a
    // build of its own, which fills and empties the queue again.
    for (const auto& component : std::exchange(awaitingCreate, {})) {
        if (component) RunCreate(*component);
    }
}

void Scene::Admit(Component& component) {
    // Waits for the next RunFrameSteps, so a component added during a frame step does not disturb
    // the list being walked.
    newSteppers.push_back({component, component.StepOrder()});
    if (buildDepth > 0) {
        awaitingCreate.emplace_back(component);
    } else {
        RunCreate(component);
    }
}

void Scene::RunCreate(Component& component) {
    // Set before the call, so that OnDestroy follows even an OnCreate that did not finish.
    component.wasCreateBegun = true;
    Guarded(&component, [&] { component.OnCreate(); });
    component.isCreated = true;
    component.RefreshRunning();
}

void Scene::Load(std::function<void(Scene&)> build) {
    builder = std::move(build);
    RunReload();
}

void Scene::RunReload() {
    // Lowered first, so a Reload asked for during the farewells or the build still counts.
    isReloadWanted = false;
    // What a farewell moves to the top level or makes there goes too.
    const auto nextToGo = [this] { return std::ranges::find(rootObjects, false, &Object::isPersistent); };
    for (auto root = nextToGo(); root != rootObjects.end(); root = nextToGo()) Destroy(**root);
    ++loads;
    if (builder) Build([this] { builder(*this); });
}

void Scene::RunStarts() {
    while (!awaitingStart.empty()) {
        for (const auto& handle : std::exchange(awaitingStart, {})) {
            Component* component = handle.Get();
            // The order of the tests matters: a component that is not running leaves the queue
            // without being marked as started. The mark is set before OnStart, so a second entry
            // is skipped.
            if (!component || !component->isRunning || std::exchange(component->isStarted, true)) continue;
            Guarded(component, [component] { component->OnStart(); });
        }
    }
}

void Scene::RunFrameSteps() {
    for (Stepper& stepper : newSteppers) {
        frameEndSteppers.push_back(stepper.component);
        // Goes behind those of equal order, so ties run in the order of adding: a new 0 among 0,
        // 0, 5 becomes the third.
        steppers.insert(std::ranges::upper_bound(steppers, stepper.order, {}, &Stepper::order), std::move(stepper));
    }
    newSteppers.clear();

    for (const Stepper& stepper : steppers) {
        Component* component = stepper.component.Get();
        if (component && component->IsStepping()) Guarded(component, [component] { component->OnFrame(); });
    }
    std::erase_if(steppers, [](const Stepper& s) { return !s.component || !s.component->hasFrameStep; });
}

void Scene::RunFrameEndSteps() {
    for (const auto& handle : frameEndSteppers) {
        Component* component = handle.Get();
        if (component && component->IsStepping()) Guarded(component, [component] { component->OnFrameEnd(); });
    }
    std::erase_if(frameEndSteppers, [](const auto& component) { return !component || !component->hasFrameEndStep; });
}

void Scene::RunDestruction() {
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        for (const auto& component : std::exchange(doomedComponents, {})) {
            if (component) Destroy(*component);
        }
        for (const auto& object : std::exchange(doomedObjects, {})) {
            if (object) Destroy(*object);
        }
    }
    // Cleared last, as farewells may still hold plain pointers to what was buried.
    graveyard.clear();
}

void Scene::Clear() {
    while (!rootObjects.empty()) Destroy(*rootObjects.back());
    RunDestruction();
}

// All of an object says farewell before any of it goes, so each part can still reach the others. A farewell may put
// something new on the object, which then says its own.
void Scene::Destroy(Object& object) {
    if (object.isDying) return;
    while (SayFarewell(object)) {
    }
    // A farewell may have destroyed an ancestor, which then buried this object along with itself.
    if (!object.life()) return;
    std::erase(object.Siblings(), &object);
    Bury(object);
}

void Scene::Destroy(Component& component) {
    if (component.isDying) return;
    SayFarewell(component);
    component.EndLife();
    auto& siblings = component.owner->ownComponents;
    // Looked up only after the farewell, which may have changed the list.
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    graveyard.push_back(std::move(*place));
    siblings.erase(place);
}

bool Scene::SayFarewell(Object& object) {
    bool wasDue = !std::exchange(object.isDying, true);
    for (size_t i = 0; i < object.ownComponents.size(); ++i) wasDue |= SayFarewell(*object.ownComponents[i]);
    for (Object* child : std::vector(object.childObjects)) {
        // A child that a farewell has moved elsewhere is spared.
        if (child->parentObject == &object) wasDue |= SayFarewell(*child);
    }
    return wasDue;
}

bool Scene::SayFarewell(Component& component) {
    if (std::exchange(component.isDying, true)) return false;
    component.RefreshRunning();
    if (component.wasCreateBegun) Guarded(&component, [&] { component.OnDestroy(); });
    return true;
}

void Scene::Bury(Object& object) {
    for (Object* child : std::exchange(object.childObjects, {})) Bury(*child);
    for (const auto& component : object.ownComponents) component->EndLife();
    object.EndLife();
    object.isActive = false;

    // The last object takes over the freed slot, so removal needs no search: with slots 0 to 4,
    // burying 1 moves the object in 4 to 1.
    objects.back()->sceneSlot = object.sceneSlot;
    std::swap(objects[object.sceneSlot], objects.back());
    graveyard.push_back(std::move(objects.back()));
    objects.pop_back();
}

}  // namespace hx
