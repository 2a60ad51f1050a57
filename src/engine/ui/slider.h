#pragma once

#include "engine/ui/control.h"

namespace hx {

// A value that is dragged from left to right.
class Slider : public Control, public DragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    // The handle travels across its parent's rectangle; the fill stretches from the left of its own parent's.
    Ref<Object> handle;
    Ref<Object> fill;
    Signal<float> onValueChanged;

    float value() const { return current; }
    void value(float wanted) { Set(wanted, true); }
    void SetSilently(float wanted) { Set(wanted, false); }

    void OnPress(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnStart() override;

    void Set(float wanted, bool reports);
    void ShowValue();

    float current = 0;
};

}  // namespace hx
