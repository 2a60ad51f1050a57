#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace hx {

// What the companions of buttons, toggles and images share: optional objects that show the control's state.
class ControlDependencies : public Component {
public:
    Ref<Object> activeSwObject;
    Ref<Object> onObject, offObject;

    // Shows or hides the switch object, not the control's own.
    void SetActive(bool active) const;
    // For the animator of its object, if there is one.
    void SetTrigger(std::string_view trigger) const;

protected:
    void ShowOnOff(bool on) const;
};

}  // namespace hx
