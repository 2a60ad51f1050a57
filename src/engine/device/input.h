#pragma once

#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace hx {

// SelectAll is the keyboard's shortcut for it, Ctrl+A.
enum class Key { Return, Escape, Left, Right, Up, Down, Home, End, Backspace, Delete, Tab, P, SelectAll };

// The pointer, the keys and typed text as one frame sees them. The mouse and the first finger are the same pointer;
// its position is in screen pixels from the bottom left.
class Input {
public:
    static Input& Current();

    struct PointerMove {
        Vec2 position;
    };
    struct PointerButton {
        Vec2 position;
        bool isDown;
    };
    struct KeyChange {
        Key key;
        bool isDown;
    };
    struct Wheel {
        Vec2 notches;
    };
    struct Typed {
        std::string text;
    };
    // The text that an input method is still composing.
    struct Composing {
        std::string text;
    };
    using Event = std::variant<PointerMove, PointerButton, KeyChange, Wheel, Typed, Composing>;

    // Queues an event for the coming frames. A frame takes at most one change of the button and of the keys, so a
    // press and its release are never seen together.
    void Push(Event event) { queue.push_back(std::move(event)); }
    bool HasQueuedEvents() const { return !queue.empty(); }
    void BeginFrame();

    Vec2 pointer{};
    bool isHeld = false;
    bool wentDown = false;
    bool wentUp = false;
    Vec2 wheel{};
    std::string typed;
    std::string composing;
    bool isMultiTouch = true;

    bool IsHeld(Key key) const { return heldKeys & Bit(key); }
    // Also true when the keyboard repeats a held key.
    bool WentDown(Key key) const { return pressedKeys & Bit(key); }
    // The direction keys: x is "Horizontal" and y "Vertical", each -1, 0 or 1.
    Vec2 Axes() const;

private:
    static unsigned Bit(Key key) { return 1U << static_cast<unsigned>(key); }
    bool Take(const Event& event);

    std::deque<Event> queue;
    unsigned heldKeys = 0;
    unsigned pressedKeys = 0;
};

}  // namespace hx
