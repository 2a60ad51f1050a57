#pragma once

#include <utility>

#include "engine/core/ref.h"

namespace hx::UIEventSyncExtensions {

// Mirrors a setting into a slider, toggle, input field or dropdown without telling the control's listeners.
template <class Control, class Value>
void SetValue(const Ref<Control>& control, Value value) {
    control->SetSilently(std::move(value));
}

}  // namespace hx::UIEventSyncExtensions
