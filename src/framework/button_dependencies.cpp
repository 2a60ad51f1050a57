/*
 * Locks the button for a moment after a click and shows its on or off state. The click starts a
 * countdown, and OnFrame makes the button interactable again when it runs out.
 */
#include "framework/button_dependencies.h"

#include "engine/core/time.h"

namespace hx {

void ButtonDependencies::OnCreate() {
    if (!doubleClickGuard) return;
    GetButton()->onClick.Bind([self = Ref<ButtonDependencies>(this)] {
        // The button may still hold this handler when the component is gone.
        if (!self) return;
        self->doubleClickGuardTimer = self->doubleClickGuardTime;
        self->GetButton()->interactable = false;
    });
}

void ButtonDependencies::OnFrame() {
    // Without this, a button disabled elsewhere would be enabled again on the next frame.
    if (doubleClickGuardTimer <= 0) return;
    doubleClickGuardTimer -= Time::Delta();
    if (doubleClickGuardTimer <= 0) GetButton()->interactable = true;
}

void ButtonDependencies::SetOnOff(bool on) const {
    if (onObject || offObject) {
        ShowOnOff(on);
    } else if (!on && !OffNormalTrigger.empty()) {
        SetTrigger(OffNormalTrigger);
    }
}

void ButtonDependencies::ReAddOnClickListener(const Entity& owner, std::function<void()> action) const {
    GetButton()->onClick.Remove(owner);
    GetButton()->onClick.Listen(owner, std::move(action));
}

}  // namespace hx
