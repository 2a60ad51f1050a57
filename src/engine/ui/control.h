#pragma once

#include "engine/core/signal.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace hx {

// What buttons, toggles, sliders, dropdowns and input fields share: they can be switched off, and show a press.
class Control : public TouchArea, public PressHandler {
public:
    bool interactable = true;
    // Shrinks while the control is held down.
    Ref<Object> face;
    float pressedScale = 0.93f;
    // Tells the looks whether to show the control as usable: before it is first drawn, and at every change but the
    // brief pause that a click guard makes.
    Signal<bool> onShowUsable;

    // Interactable itself, and not switched off by a panel group.
    bool IsInteractable() const;

    void OnPress(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnFrameEnd() override;

private:
    void ShowUsable();

    bool isPressed = false;
    bool isShownUsable = true;
    float pressDepth = 0;
    float graceLeft = 0;
};

}  // namespace hx
