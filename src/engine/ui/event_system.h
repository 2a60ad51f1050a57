#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace hx {

class Control;

// Turns the pointer into presses, drags and clicks on the interface. While it is disabled no control hears anything.
class EventSystem : public Component, public Registered<EventSystem> {
public:
    struct Reachable {
        Ref<Control> control;
        // In screen pixels.
        Vec2 point;
    };

    // How far the pointer must move, in screen pixels, before a press becomes a drag.
    float dragThreshold = 10;
    // The control that was pressed last; none after a press on anything else.
    Ref<Object> selected;

    // Every touch target under a screen point, the front one first.
    static std::vector<Ref<Object>> HitsAt(Vec2 point);
    // The object that a click on this one goes to.
    static Ref<Object> ClickReceiver(Ref<Object> hit);
    static void SendClick(Ref<Object> receiver, const PointerEvent& event);
    // The controls that a tap would work now.
    static std::vector<Reachable> ReachableControls();

    // The engine's step, right after the input.
    static void Step();

private:
    void OnCreate() override { Register(); }

    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(bool mayClick);

    PointerEvent event;
    Ref<Object> pressed, clicked, dragged;
    bool isHeld = false;
};

}  // namespace hx
