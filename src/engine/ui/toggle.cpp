/*
 * Switches a toggle by click or by code, and switches off the others in its group when it goes on.
 */
#include "engine/ui/toggle.h"

namespace hx {

void Toggle::group(Ref<ToggleGroup> value) {
    if (ownGroup) std::erase(ownGroup->toggles, Ref<Toggle>(this));
    ownGroup = value;
    if (ownGroup) ownGroup->toggles.emplace_back(this);
}

void Toggle::OnClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    if (on && ownGroup) {
        onValueChanged(true);
    } else {
        Set(!on, true);
    }
    onClick();
}

void Toggle::Set(bool value, bool reports) {
    if (std::exchange(on, value) == value) return;
    if (on && ownGroup) {
        // Walks a copy, because a listener called from Set may move a toggle to another group and
        // so change the list.
        for (const Ref<Toggle>& other : std::vector(ownGroup->toggles)) {
            if (other && other != this) other->Set(false, reports);
        }
    }
    onShowValue(value);
    if (reports) onValueChanged(value);
}

}  // namespace hx
