#pragma once

#include <functional>
#include <string>

#include "engine/ui/button.h"
#include "framework/control_dependencies.h"

namespace hx {

// The companion of the button on its object. It also blocks a second click for a moment.
class ButtonDependencies : public ControlDependencies {
public:
    // Shows "off" when there are no objects for that.
    std::string OffNormalTrigger = "TrgTglNormal";
    bool doubleClickGuard = true;
    float doubleClickGuardTime = 0.2f;

    Ref<Button> GetButton() const { return object().Get<Button>(); }
    void SetOnOff(bool on) const;
    // Takes the place of the owner's earlier listener.
    void ReAddOnClickListener(const Entity& owner, std::function<void()> action) const;

private:
    void OnCreate() override;
    void OnFrame() override;

    float doubleClickGuardTimer = 0;
};

}  // namespace hx
