/*
 * Gathers axes, flicks, taps and two keys into one mask of held triggers, then compares it with
 * the previous mask to find what was pressed or let go.
 */
#include "framework/ctrl.h"

#include "engine/device/input.h"
#include "framework/touch.h"

namespace hx::Qento {
namespace {

uint32_t HeldTriggers() {
    const Input& input = Input::Current();
    const Vec2 axes = input.Axes();
    const Touch::Dir4 flick = Touch::Flick4();

    uint32_t held = 0;
    if (axes.y > 0 || flick == Touch::Dir4::Up) held |= Ctrl::TrgUp;
    if (axes.x > 0 || flick == Touch::Dir4::Right) held |= Ctrl::TrgRight;
    if (axes.y < 0 || flick == Touch::Dir4::Down) held |= Ctrl::TrgDown;
    if (axes.x < 0 || flick == Touch::Dir4::Left) held |= Ctrl::TrgLeft;
    if (input.IsHeld(Key::Return) || Touch::IsTap()) held |= Ctrl::TrgEnter;
    if (input.IsHeld(Key::Escape)) held |= Ctrl::TrgCancel;
    return held;
}

}  // namespace

void Ctrl::Update() {
    const uint32_t old = Cntx().Direct;
    const uint32_t held = HeldTriggers();
    // From Up (1) to Right (2), Edge is 2 and Free is 1. A second step with the same input would
    // clear both, so readers must look between steps.
    Cntx() = {.Direct = held, .Edge = held & ~old, .Free = old & ~held, .Old = old};
}

}  // namespace hx::Qento
