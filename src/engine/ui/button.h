#pragma once

#include "engine/ui/control.h"

namespace hx {

// A control that reports clicks.
class Button : public Control, public ClickHandler {
public:
    Signal<> onClick;

    void OnClick(const PointerEvent&) override {
        if (IsInteractable()) onClick();
    }
};

}  // namespace hx
