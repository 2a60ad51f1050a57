/*
 * Turns a pointer position or a given number into a value and shows it through the anchors of the
 * handle and the fill. Each change goes through Set, which reports only a real difference.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace hx {

void Slider::OnStart() {
    Control::OnStart();
    Set(current, false);
}

void Slider::OnPress(const PointerEvent& event) {
    Control::OnPress(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Object& track = handle ? *handle->parent() : object();
    const Rect rect = track.LocalRect();
    if (!IsInteractable() || rect.Size().x <= 0) return;
    value(Lerp(minValue, maxValue, (event.In(track).x - rect.min.x) / rect.Size().x));
}

void Slider::Set(float wanted, bool reports) {
    // Clamping comes after rounding, so a maximum of 2.5 holds although 2.5 rounds to 3. minValue
    // must not exceed maxValue.
    wanted = std::clamp(wholeNumbers ? std::round(wanted) : wanted, minValue, maxValue);
    const bool hasChanged = std::exchange(current, wanted) != wanted;
    ShowValue();
    if (hasChanged && reports) onValueChanged(current);
}

void Slider::ShowValue() {
    const float share = maxValue > minValue ? (current - minValue) / (maxValue - minValue) : 0;
    if (handle) handle->anchorMin.x = handle->anchorMax.x = share;
    if (fill) fill->anchorMax.x = share;
}

}  // namespace hx
