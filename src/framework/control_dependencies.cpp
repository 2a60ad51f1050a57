/*
 * Shows a control's state through its optional parts. A part that is not there is skipped, so a
 * control needs only those it uses.
 */
#include "framework/control_dependencies.h"

#include "engine/anim/animator.h"

namespace hx {

void ControlDependencies::SetActive(bool active) const {
    if (activeSwObject) activeSwObject->SetActive(active);
}

void ControlDependencies::SetTrigger(std::string_view trigger) const {
    if (const auto animator = object().Get<Animator>()) animator->SetTrigger(trigger);
}

void ControlDependencies::ShowOnOff(bool on) const {
    if (onObject) onObject->SetActive(on);
    if (offObject) offObject->SetActive(!on);
}

}  // namespace hx
