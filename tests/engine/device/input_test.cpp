/*
 * Pushes input events and checks how BeginFrame deals them out over frames, so that quick changes
 * are not lost and keep their order.
 */
#include "engine/device/input.h"

#include <gtest/gtest.h>

namespace hx {

TEST(Input, AClickWithinOneFrameIsSeenAsAPressAndThenARelease) {
    Input input;
    input.Push(Input::PointerButton{{5, 5}, true});
    input.Push(Input::PointerButton{{6, 6}, false});
    input.Push(Input::PointerMove{{90, 90}});

    input.BeginFrame();
    EXPECT_TRUE(input.wentDown && input.isHeld && !input.wentUp);
    EXPECT_EQ(input.pointer, Vec2(5, 5));
    // The release waited for a frame of its own, and the later move waits still, so the pointer is
    // where the button was released.
    input.BeginFrame();
    EXPECT_TRUE(input.wentUp && !input.isHeld && !input.wentDown);
    EXPECT_EQ(input.pointer, Vec2(6, 6));
}

TEST(Input, KeysAndTypedTextKeepTheirOrder) {
    Input input;
    input.Push(Input::Typed{"a"});
    input.Push(Input::KeyChange{Key::Left, true});
    input.Push(Input::KeyChange{Key::Left, false});
    input.Push(Input::Typed{"b"});

    std::string seen;
    while (input.HasQueuedEvents()) {
        input.BeginFrame();
        seen += input.typed + (input.WentDown(Key::Left) && input.Axes().x < 0 ? "<" : "") + "|";
    }
    // Four events take three frames: "a", then the press, then the release together with "b".
    EXPECT_EQ(seen, "a|<|b|");
}

}  // namespace hx
