#pragma once

#include <functional>

#include "engine/ui/toggle.h"
#include "framework/control_dependencies.h"

namespace hx {

// The companion of the toggle on its object.
class ToggleDependencies : public ControlDependencies {
public:
    Ref<Toggle> GetToggle() const { return object().Get<Toggle>(); }
    void SetOnOff(bool on) const { ShowOnOff(on); }

    // Takes the place of the owner's earlier listener.
    void ReAddOnValueChangedListener(const Entity& owner, std::function<void(bool)> action) const {
        GetToggle()->onValueChanged.Remove(owner);
        GetToggle()->onValueChanged.Listen(owner, std::move(action));
    }
};

}  // namespace hx
