/*
 * Keeps track of whether a control is held and shown as usable, and animates its face. OnPress and
 * OnRelease only set state, and OnFrameEnd works it off, so a subclass that overrides OnFrameEnd
 * has to call this one too.
 */
#include "engine/ui/control.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/ui/canvas.h"

namespace hx {
namespace {

constexpr float pressSeconds = 0.07f;
// Longer than a click guard keeps a button off.
constexpr float graceSeconds = 0.3f;

}  // namespace

bool Control::IsInteractable() const {
    for (const Object* at = &object(); at && interactable; at = at->parent()) {
        if (const auto* panel = at->Peek<PanelGroup>(); panel && !panel->interactable) return false;
    }
    return interactable;
}

void Control::OnPress(const PointerEvent&) { isPressed = IsInteractable(); }

void Control::OnRelease(const PointerEvent&) {
    // Only a press that counted starts the pause. If interactable goes off and on again within it,
    // onShowUsable hears nothing.
    if (std::exchange(isPressed, false)) graceLeft = graceSeconds;
}

void Control::OnEnable() { isPressed = false; }

void Control::OnStart() { ShowUsable(); }

void Control::OnFrameEnd() {
    if (graceLeft > 0) graceLeft -= Time::Delta();
    if (interactable != isShownUsable && graceLeft <= 0) ShowUsable();

    // The clamp below lands exactly on 0 or 1, so this comparison ends the animation.
    if (!face || pressDepth == float(isPressed)) return;
    pressDepth = std::clamp(pressDepth + (isPressed ? 1.0f : -1.0f) * Time::Delta() / pressSeconds, 0.0f, 1.0f);
    face->scale = Vec2{Lerp(1, pressedScale, pressDepth)};
}

void Control::ShowUsable() {
    isShownUsable = interactable;
    onShowUsable(interactable);
}

}  // namespace hx
