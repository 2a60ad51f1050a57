#pragma once

#include "engine/scene/object.h"

namespace hx {

// One touch from its press to its release. Positions are screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position{};
    Vec2 pressPosition{};
    // The movement since the last frame.
    Vec2 delta{};
    bool isDragging = false;

    // The position in an object's own space.
    Vec2 In(const Object& object) const;
};

// A component takes pointer events through these interfaces. Each kind goes to the nearest object, at or above the one
// that was hit, on which a running component has the interface, and there to all that have it.

class PressHandler {
public:
    virtual void OnPress(const PointerEvent& event) = 0;
    // Comes early when the touch turns into another object's drag.
    virtual void OnRelease(const PointerEvent& event) = 0;

protected:
    ~PressHandler() = default;
};

class ClickHandler {
public:
    // A press and a release on the same receiver, with no other object's drag between them.
    virtual void OnClick(const PointerEvent& event) = 0;

protected:
    ~ClickHandler() = default;
};

class DragHandler {
public:
    // At the press, after OnPress: a drag may follow.
    virtual void OnDragReady(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(Vec2 notches) = 0;

protected:
    ~WheelHandler() = default;
};

}  // namespace hx
