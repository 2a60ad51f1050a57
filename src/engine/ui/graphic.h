#pragma once

#include "engine/draw/drawable.h"

namespace hx {

// Something that shows in its object's rectangle.
class Graphic : public Drawable {
public:
    // A touch within the rectangle stops here, and goes to the nearest handler at or above the object.
    bool isTouchTarget = false;
};

// Takes the touches within its object's rectangle without showing anything. Every control is one.
class TouchArea : public Graphic {
public:
    TouchArea() { isTouchTarget = true; }

    void Draw(DrawList&, const Placement&) const final {}
};

}  // namespace hx
