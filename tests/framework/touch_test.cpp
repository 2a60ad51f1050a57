/*
 * Drives a simulated pointer and keyboard one frame at a time and checks what Touch, Ctrl and
 * Debug report afterwards through their static calls. A gesture is a Press, any number of strokes
 * and a Release, and the flags are read straight after each part, since they describe that moment
 * and not the whole gesture. The later tests look at what is drawn: the drag arrow, the text
 * overlay, both as a string and as captured pixels, and the pooled debug lines.
 */
#include "framework/touch.h"

#include "engine/backend/window.h"
#include "engine/draw/line_renderer.h"
#include "framework/debug.h"
#include "framework/services_test.h"

namespace hx::Qento {
namespace {

using Dir4 = Touch::Dir4;
using enum Touch::TouchEvent::Flag;

class Gestures : public ServicesTest {
protected:
    static constexpr Vec2 start{300, 600};

    // Goes on from where the pointer is, in equal steps.
    void Stroke(Vec2 way, int frames) {
        // The start is read once, before the loop, because every Drag moves the pointer; read
        // inside it, the steps would pile up. A way of {0, 150} in 60 frames moves 2.5 pixels a
        // frame, and an empty way holds the pointer still for that many frames.
        const Vec2 from = engine->input.pointer;
        for (int i = 1; i <= frames; ++i) Drag(from + way * float(i) / float(frames));
    }
};

TEST_F(Gestures, AReleaseIsATapASwipeOrAFlick) {
    struct Leg {
        Vec2 way;
        int frames;
    };
    // The legs are played one after the other without lifting the finger. `event` holds the exact
    // flags expected at the release, so an extra flag fails as well as a missing one.
    struct Case {
        const char* name;
        std::vector<Leg> legs;
        int event;
        Dir4 swipe, flick;
    };
    // The tap and the long press differ only in the frames held, 5 against 36, and that alone
    // costs the second its Tapped. In the drag that ends in a stroke, the swipe follows the whole
    // way, (-200, -80), and so is Left, while the flick follows the quick last leg and is Down.
    // The short stroke is a tap and a flick at once, though its swipe is cancelled.
    for (const Case& c : std::vector<Case>{
             {"a tap", {{{}, 5}}, Ended | SwipeCancelled | Tapped, Dir4::Right, Dir4::None},
             {"a long press", {{{}, 36}}, Ended | SwipeCancelled, Dir4::Right, Dir4::None},
             {"a slow drag", {{{0, 150}, 90}}, Ended, Dir4::Up, Dir4::None},
             {"a drag that ends in a stroke", {{{-200, 0}, 120}, {{0, -80}, 12}}, Ended, Dir4::Left, Dir4::Down},
             {"a short stroke", {{{-70, 0}, 3}}, Ended | SwipeCancelled | Tapped, Dir4::Left, Dir4::Left},
         }) {
        Press(start);
        EXPECT_EQ(Touch::Event().flags, Begin | Moved) << c.name;
        for (const auto& [way, frames] : c.legs) Stroke(way, frames);
        EXPECT_EQ(Touch::Event().flags, Moved) << c.name;
        Release();
        EXPECT_EQ(Touch::Event().flags, c.event) << c.name;
        EXPECT_EQ(Touch::Swipe4(), c.swipe) << c.name;
        EXPECT_EQ(Touch::Flick4(), c.flick) << c.name;
        // One more frame ends the touch and the flick, so that neither leaks into the next case.
        Step();
        EXPECT_FALSE(Touch::IsTouching() || Touch::IsFlick()) << c.name;
    }
}

TEST_F(Gestures, DistancesAreInReferencePixels) {
    // This screen is twice 720 by 1280 each way, so the 150 pixels dragged count as 75 and the
    // pressed point is halved.
    engine->screen.Resize({1440, 2560});
    Press(start);
    Stroke({0, 150}, 60);
    EXPECT_FLOAT_EQ(Touch::DistancePx(), 75);
    EXPECT_EQ(Touch::PointPx().Edge, start / 2.0f);
    Release();
    // The same 150 pixels made a full swipe in the slow drag above, but here they count as 75 and
    // the swipe is cancelled: the threshold is measured in reference pixels too.
    EXPECT_EQ(Touch::Event().flags, Ended | SwipeCancelled);
}

TEST_F(Gestures, ASectorIncludesItsLowerBound) {
    // Sectors are closed below and open above: 45 is already Up while 44.9 is still Right, and -45
    // is Right while -46 is Down. With eight directions the bounds lie at 22.5 either side of an
    // axis.
    for (const auto [angle, dir] : {std::pair{44.9f, Dir4::Right},
                                    {45, Dir4::Up},
                                    {180, Dir4::Left},
                                    {-135, Dir4::Down},
                                    {-46, Dir4::Down},
                                    {-45, Dir4::Right}}) {
        EXPECT_EQ(Touch::Angle2Dir4(angle), dir) << angle;
    }
    EXPECT_EQ(Touch::Angle2Dir8(22.5f), Touch::Dir8::UpperRight);
    EXPECT_EQ(Touch::Angle2Dir8(-22.5f), Touch::Dir8::Right);
}

TEST_F(Gestures, FlicksTapsAndKeysBecomeTriggers) {
    Press(start);
    Stroke({70, 0}, 3);
    Release();
    // A stroke of 70 pixels in 3 frames is both a flick and a tap, so it raises the direction and
    // Enter together.
    EXPECT_EQ(Ctrl::Cntx().Edge, Ctrl::TrgRight | Ctrl::TrgEnter);
    Step();
    EXPECT_TRUE(Ctrl::FreeRight() && Ctrl::FreeEnter() && !Ctrl::EdgeRight());

    engine->input.Push(Input::KeyChange{Key::Escape, true});
    Step();
    EXPECT_TRUE(Ctrl::EdgeCancel());
    Step();
    // A key held down gives its edge for one frame and then neither edge nor free until it is let
    // go, unlike a flick, whose free comes on the very next frame.
    EXPECT_FALSE(Ctrl::EdgeCancel() || Ctrl::FreeCancel());
    engine->input.Push(Input::KeyChange{Key::Escape, false});
    Step();
    EXPECT_TRUE(Ctrl::FreeCancel());
}

TEST_F(Gestures, TheDragArrowStretchesFromThePressToTheFinger) {
    // The Touch already running goes at once, before the one with an arrow is built, so that the
    // two never stand side by side.
    Touch::Instance()->object().DestroyNow();
    const Node cursor = Make([](Node root) {
        auto& arrow = root.Child("Arrow").Add<LineRenderer>();
        arrow.points = {{0, 0}, {0.1f, 0}};
        root.Add<Touch>().MouseObject = arrow;
    });
    const auto& arrow = *cursor->GetBelow<LineRenderer>();
    Press({360, 640});
    Drag({360, 840});
    // The arrow's own points run along x while the drag goes up, so the tip is compared in world
    // space, after the object's transform has turned and stretched it.
    EXPECT_NEAR(glm::distance(arrow.object().ToWorld()(arrow.points[1]), {0, 2.1f}), 0, 1e-3f);
    Release();
    EXPECT_FALSE(arrow.IsEnabled());
}

TEST_F(Gestures, TheOverlayHoldsOneFrameAndLinesCarryItsNumber) {
    Debug::Dputs("one");
    Debug::Dputs("two");
    EXPECT_EQ(Debug::Instance()->overlayText(), "one\ntwo\n");
    Debug::Instance()->isDebugPrint = true;
    Step();
    // After a step the text begins with the overlay's own lines, so the two put there before are
    // no longer at its head.
    EXPECT_TRUE(Debug::Instance()->overlayText().starts_with("screenPx:(720,1280), Raw:(720,1280), scale:1.00"));

    Debug::Log("{{as it stands}}");
    // The message is joined on outside Format, so that its doubled braces are compared as they
    // stand; a lone string given to Log is not treated as a format, while Err with arguments is.
    EXPECT_EQ(log.Count(Format("{0}:", Time::Frame()) + "{{as it stands}}"), 1);
    Debug::Err(*Debug::Instance(), "{0} lost", "one");
    EXPECT_EQ(log.TakeErrors(Format("{0}:one lost", Time::Frame())), 1);
}

// The gestures' own lines stand at the top left, one below the other.
TEST_F(Gestures, TheOverlayIsWrittenInLinesOfThirteenReferencePixels) {
    Debug::Instance()->isDebugPrint = true;
    // A reference pixel is a pixel of the first screen, and 2048 / 1200 of the second.
    for (const auto& [size, scale] : {std::pair{glm::ivec2{720, 1280}, 1.0f}, {{1536, 2048}, 2048.0f / 1200}}) {
        Window window{{.size = size, .isOffscreen = true}};
        engine->screen.Resize(size);
        Step();
        const Bitmap frame = window.Capture();
        const auto isInked = [&](int x, int y) {
            const uint32_t pixel = frame.At(x, y);
            // Ink is a pixel with strong red and hardly any green or blue.
            return (pixel >> 16 & 0xff) > 60 && (pixel >> 8 & 0xff) < 40 && (pixel & 0xff) < 40;
        };
        // The first rows of the first two lines of letters, and the leftmost column of both.
        std::vector<int> tops;
        int left = size.x;
        bool wasInked = false;
        for (int y = 0; y < size.y && tops.size() < 2; ++y) {
            bool inked = false;
            for (int x = 0; x < size.x; ++x) {
                if (!isInked(x, y)) continue;
                inked = true;
                left = std::min(left, x);
            }
            // A line of letters begins at an inked row that follows one without ink. The scan
            // stops at the second such row.
            if (inked && !wasInked) tops.push_back(y);
            wasInked = inked;
        }
        ASSERT_EQ(tops.size(), 2U) << size.x;
        EXPECT_LE(std::max(tops[0], left), 4 * scale) << size.x;
        // A line is 13 * 1.25 = 16.25 pixels high on the first screen and about 27.7 on the
        // second, give or take one reference pixel.
        EXPECT_NEAR(float(tops[1] - tops[0]), 13 * 1.25f * scale, scale) << size.x;
    }
}

TEST_F(Gestures, APolylineGoesOnOnlyFromItsEndAndInItsColour) {
    const auto debug = Debug::Instance();
    // The pool has three lines, but the five segments below would need four: the two white ones
    // join, the black one at {2, 0} starts anew for its colour, and the last two start away from
    // the end before them.
    debug->InitDebugLine({"Polyline", [](Node root) { root.Add<LineRenderer>(); }}, 3);
    debug->DrawDebugLine({0, 0}, {1, 0}, white);
    debug->DrawDebugLine({1, 0}, {2, 0}, white);
    debug->DrawDebugLine({2, 0}, {3, 0}, black);
    debug->DrawDebugLine({4, 0}, {5, 0}, black);
    debug->DrawDebugLine({6, 0}, {7, 0}, black);
    const auto lines = engine->scene.FindAll<LineRenderer>();
    ASSERT_EQ(lines.size(), 3U);
    // The white line is still whole after the pool has run out, and it holds its end point twice.
    EXPECT_EQ(lines[0]->points, (std::vector<Vec2>{{0, 0}, {1, 0}, {2, 0}, {2, 0}}));

    debug->DrawDebugLineClear();
    Step();
    EXPECT_FALSE(engine->scene.FindFirst<LineRenderer>());
}

}  // namespace
}  // namespace hx::Qento
