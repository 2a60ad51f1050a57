#include "engine/device/input.h"

namespace hx {

void Input::BeginFrame() {
    wentDown = wentUp = false;
    pressedKeys = 0;
    wheel = {};
    typed.clear();
    while (!queue.empty() && Take(queue.front())) queue.pop_front();
}

// False leaves the event, and all behind it, for the next frame.
bool Input::Take(const Event& event) {
    // The frame of a press or a release sees the pointer where that happened.
    if (wentDown || wentUp) return false;

    if (const auto* move = std::get_if<PointerMove>(&event)) {
        pointer = move->position;
    } else if (const auto* button = std::get_if<PointerButton>(&event)) {
        pointer = button->position;
        wentDown = button->isDown && !isHeld;
        wentUp = !button->isDown && isHeld;
        isHeld = button->isDown;
    } else if (const auto* change = std::get_if<KeyChange>(&event)) {
        // Keys and typed text take turns, so a field edits in the order in which they came.
        if (pressedKeys || !typed.empty()) return false;
        if (change->isDown) pressedKeys = Bit(change->key);
        heldKeys = (heldKeys & ~Bit(change->key)) | pressedKeys;
    } else if (const auto* text = std::get_if<Typed>(&event)) {
        if (pressedKeys) return false;
        typed += text->text;
        composing.clear();
    } else if (const auto* draft = std::get_if<Composing>(&event)) {
        composing = draft->text;
    } else {
        wheel += std::get<Wheel>(event).notches;
    }
    return true;
}

Vec2 Input::Axes() const { return {IsHeld(Key::Right) - IsHeld(Key::Left), IsHeld(Key::Up) - IsHeld(Key::Down)}; }

}  // namespace hx
