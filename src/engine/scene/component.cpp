/*
 * Derives a component's running state from its flags and its object, and calls the hooks when that
 * state changes.
 */
#include "engine/scene/component.h"

#include "engine/core/guarded.h"
#include "engine/scene/scene.h"

namespace hx {

std::string Component::ToString() const { return owner->name + " (" + TypeName(typeid(*this)) + ")"; }

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    RefreshRunning();
}

void Component::Remove() { Scene::Current().doomedComponents.emplace_back(this); }

void Component::RefreshRunning() {
    const bool running = isCreated && isEnabled && !isDying && owner->IsActive();
    // The new state is stored before the hook runs, so a nested refresh with the same outcome
    // returns here.
    if (std::exchange(isRunning, running) == running) return;
    if (running && !isStarted) Scene::Current().awaitingStart.emplace_back(this);
    Guarded(this, [&] { running ? OnEnable() : OnDisable(); });
}

}  // namespace hx
