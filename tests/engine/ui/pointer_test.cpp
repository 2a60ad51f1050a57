/*
 * Sends presses, drags and wheel turns through the event system and checks which button hears them
 * and how far a view scrolls. Buttons made by AddButton write their names into the shared list
 * heard, so that one list shows both who was clicked and in which order. The scrolling tests read
 * the content's position instead, which grows from 0 at the top to 1600 at the bottom, the
 * content's 2000 less the view's 400.
 */
#include <gmock/gmock.h>

#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_test.h"

namespace hx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Pointer = UiTest;

TEST_F(Pointer, AClickGoesToTheFrontButtonAndNeedsItsReleaseThere) {
    const Node raised = AddButton(canvas, "Raised").At({60, 0});
    // Its own canvas with a higher order lifts this button above siblings that were added after
    // it.
    raised.Add<Canvas>(Sorting{1, 5});
    AddButton(canvas, "Earlier");
    const Node later = AddButton(canvas, "Later");
    // Wider than its button, which is 100, so it reaches out to -150; a touch on it counts as one
    // on the button.
    later.Child("Picture").Size({300, 20}).Add<Image>().isTouchTarget = true;

    // Here Raised overlaps and wins. The next tap misses both Raised and the picture and finds
    // Later above Earlier; the third meets only the picture; the swipe is released 200 pixels away
    // and clicks nothing.
    Tap(PointOf(later, {30, 0}));
    Tap(PointOf(later, {-30, 30}));
    Tap(PointOf(later, {-140, 0}));
    Swipe(PointOf(later), {0, 200});
    Release();
    EXPECT_THAT(heard, ElementsAre("Raised", "Later", "Later"));
}

TEST_F(Pointer, EachWayOfSwitchingAButtonOffAlsoTakesItFromTheReachableOnes) {
    // The paused events come last because nothing switches them on again, and a button made after
    // that would not be reachable.
    const std::pair<const char*, std::function<void(Node, Node)>> ways[] = {
        {"not interactable", [](Node, Node button) { button.Get<Button>().interactable = false; }},
        {"panel off", [](Node panel, Node) { panel.Add<PanelGroup>().interactable = false; }},
        {"panel passes", [](Node panel, Node) { panel.Add<PanelGroup>().blocksTouches = false; }},
        {"covered", [](Node panel, Node) { panel.Child("Cover").Size({200, 200}).Add<TouchArea>(); }},
        {"clipped", [](Node panel, Node) { panel.Add<Clip>(); }},
        {"scaled to nothing", [](Node panel, Node) { panel.Scale(0); }},
        {"events paused", [](Node, Node) { EventSystem::Instance()->SetEnabled(false); }},
    };
    for (const auto& [name, switchOff] : ways) {
        const Node panel = canvas.Child("Panel");
        const Node button = AddButton(panel, "Button");
        ASSERT_EQ(EventSystem::ReachableControls().size(), 1U) << name;
        switchOff(panel, button);
        Tap(PointOf(canvas));
        EXPECT_THAT(heard, IsEmpty()) << name;
        EXPECT_THAT(EventSystem::ReachableControls(), IsEmpty()) << name;
        panel->DestroyNow();
    }
}

TEST_F(Pointer, APressThatThePauseInterruptsNeverClicks) {
    Press(PointOf(AddButton(canvas, "Button")));
    // The pause falls between press and release, and events are back on before the release, so
    // only a forgotten press keeps the button silent.
    EventSystem::Instance()->SetEnabled(false);
    Step();
    EventSystem::Instance()->SetEnabled(true);
    Release();
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Pointer, AButtonMayDestroyItselfWhenClicked) {
    const Node button = AddButton(canvas, "Button");
    // Bound after the listener that writes the name, so the first tap is heard before the button
    // goes, in the midst of its own signal. The second tap finds nothing there.
    button.Get<Button>().onClick.Bind([button] { button->DestroyNow(); });
    for (int i = 0; i < 2; ++i) Tap(PointOf(canvas));
    EXPECT_THAT(heard, ElementsAre("Button"));
}

class Scrolling : public UiTest {
protected:
    Scrolling() {
        viewport.Add<Clip>();
        view.viewport = viewport;
        view.content = content;
    }

    Node viewport = canvas.Child("View").Size({400, 400});
    // Pivot and anchor are both at the top, so position.y is the distance scrolled.
    Node content = viewport.Child("Content").Size({400, 2000}).Pivot(Anchor::top).At(Anchor::top, {});
    ScrollView& view = viewport.Add<ScrollView>();
};

TEST_F(Scrolling, ADragFromAButtonScrollsButATrembleStillClicks) {
    const Node button = AddButton(content, "Row", {400, 400}).At(Anchor::top, {0, -200});
    // Six pixels are too few for a drag, so this remains a click and the content stays put.
    Swipe(PointOf(button), {0, 6});
    Release();
    EXPECT_EQ(content->position.y, 0);

    Swipe(PointOf(button), {50, 150}, 5);
    // Holding still before the release leaves no speed for a fling, so the content rests at the
    // dragged 150.
    Step(30);
    Release();
    StepSeconds(1);
    EXPECT_NEAR(content->position.y, 150, 1);
    EXPECT_EQ(content->position.x, 0);
    EXPECT_THAT(heard, ElementsAre("Row"));
}

TEST_F(Scrolling, AFlingCoastsAndEveryEndSpringsBack) {
    Swipe(PointOf(viewport), {0, -200});
    // Beyond the end the content gives way only in part: a pull of 200 moves it by less than 150.
    EXPECT_THAT(content->position.y, testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
    Release();
    StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(view.normalizedPosition().y, 1);

    Swipe(PointOf(viewport), {0, 150});
    Release();
    ASSERT_TRUE(StepUntil([&] { return !view.IsMoving(); }));
    // The drag covers only 150, so the rest is the coasting after the release.
    EXPECT_GT(content->position.y, 350);

    // 1 is the top and 0 the bottom, so -0.5 lies past the lower end and has to spring back to
    // 1600.
    view.verticalNormalizedPosition(-0.5f);
    StepSeconds(1.5f);
    EXPECT_NEAR(content->position.y, 1600, 0.1f);
}

TEST_F(Scrolling, TheWheelStopsAtTheEnds) {
    // Only brings the pointer over the view, without a press.
    Drag(PointOf(viewport));
    // Each turn starts where the last one ended: two notches make 180, and the hundreds that
    // follow would overshoot either end.
    for (const auto [notches, expected] : {std::pair{-2.0f, 180.0f}, {-100, 1600}, {100, 0}}) {
        engine->input.Push(Input::Wheel{{0, notches}});
        Step();
        EXPECT_FLOAT_EQ(content->position.y, expected);
    }
}

}  // namespace
}  // namespace hx
