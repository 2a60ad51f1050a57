/*
 * Builds the game's controls on a live screen, drives them with pointer and keys as a player
 * would, and compares what they report with what they show. The callbacks append to one list, so a
 * test that compares it checks the order of the reports as well as their content. Values set
 * silently must leave no entry there. Positions are taken from the built nodes, so the tests
 * follow the layout.
 */
#include <gmock/gmock.h>

#include "content/services.h"
#include "content/ui/ui.h"
#include "engine/prelude.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "lab/driver.h"
#include "support/log_watch.h"

namespace hx {
namespace {

using testing::ElementsAre;

// The engine's controls as the builders dress them, on a screen among the game's own services.
class Controls : public testing::Test {
protected:
    // The builder runs inside the screen's own node, but the outer root is returned, so tests look
    // their controls up by name or path below it. Two frames pass before anything is touched or
    // measured.
    Node Show(const Template::Builder& build) {
        const Node root = Spawn({"Screen", [&](Node screen) { build(ui::Screen(screen, SortingLayer::Screen)); }});
        driver.Step(2);
        return root;
    }
    // The offset is in the node's own units and goes through its transform, so it scales with the
    // node.
    Vec2 PointOf(Node node, Vec2 offset = {}) const {
        return driver.Flipped(Camera::Main()->WorldToScreen(node->ToWorld()(offset)));
    }
    template <class T>
    void Record(Signal<T>& signal, const std::string& name) {
        signal.Bind([this, name](T value) { heard.push_back(Format("{0}={1}", name, value)); });
    }

    // Declared before the driver, so it already watches while the services load and still does
    // while the driver is destroyed.
    LogWatch log;
    lab::Driver driver{{.start = [](Engine& engine) { engine.scene.Load(BuildServices); }}};
    std::vector<std::string> heard;
};

TEST_F(Controls, InAGroupTheToggleThatGoesOffReportsFirstAndTheActiveOneReportsAgain) {
    const Node screen = Show([&](Node root) {
        auto& group = root.Add<ToggleGroup>();
        for (const auto [name, y] : {std::pair{"A", 100}, {"B", 0}}) {
            auto& toggle = ui::CheckBox(root, name, name).At({0, y}).Get<Toggle>();
            toggle.group(group);
            toggle.onValueChanged.Bind([this, name](bool on) { heard.push_back(name + std::to_string(on)); });
        }
    });
    screen.Find("A").Get<Toggle>().SetSilently(true);
    driver.Click("B");
    // B is already on. In a group this click does not turn it off, but it reports 1 a second time,
    // and A stays quiet.
    driver.Click("B");
    EXPECT_THAT(heard, ElementsAre("A0", "B1", "B1"));
    EXPECT_FALSE(screen.Find("A/checkbox/checkbox_mark")->IsActive());
    EXPECT_TRUE(screen.Find("B/checkbox/checkbox_mark")->IsActive());
}

TEST_F(Controls, ASliderFollowsThePointerInWholeStepsWithinItsRange) {
    const Node slider = Show([](Node root) { ui::Slider(root, "Slider", 444, 1, 5, true); }).Find("Slider");
    Record(slider.Get<Slider>().onValueChanged, "v");
    driver.Down(PointOf(slider, {-10, 0}));
    // The middle of the range is 3, so -10 gives 3 and 30 rounds to 3 again without a report. 90
    // rounds to 4, and 340 is past the end of a slider 444 wide and is held at 5. The height of 80
    // shows that a drag goes on beside the bar.
    for (const float x : {30, 90, 340}) driver.Move(PointOf(slider, {x, 80}));
    driver.Up();
    slider.Get<Slider>().SetSilently(2);
    EXPECT_THAT(heard, ElementsAre("v=3", "v=4", "v=5"));
    // The silent value makes no report but still moves the handle, to a quarter of the way from 1
    // to 5.
    EXPECT_NEAR(PointOf(*slider.Get<Slider>().handle).x, 260, 0.1f);
}

TEST_F(Controls, ADropdownListReachesOutOfItsScrollViewAndClosesOnAnyTap) {
    const Node screen = Show([&](Node root) {
        auto& dropdown = ui::Dropdown(ui::ContentOf(ui::ScrollList(root, "List", {400, 80})), "Choice").Get<Dropdown>();
        dropdown.options = {"apple", "peach", "hat"};
        Record(dropdown.onValueChanged, "v");
        ui::Button(root, "", ui::Hue::Red).At({0, 400}).Get<Button>().onClick.Bind([&] {
            heard.emplace_back("behind");
        });
    });
    const Node choice = ui::ContentOf(screen.Find("List")).Find("Choice");
    driver.Click("Choice");
    // Items are numbered from 0, so this is the third option, hat, and the report is v=2.
    driver.Click("Item 2");
    driver.Step();
    EXPECT_EQ(choice.Get<Dropdown>().caption->text, "hat");

    driver.Click("Choice");
    ASSERT_TRUE(choice->Find("Dropdown List"));
    // The tap lands on the button, but the open list takes it: the list closes without a choice,
    // and neither the button nor the dropdown adds an entry.
    driver.Tap(PointOf(screen.Find("Button")));
    EXPECT_FALSE(choice->Find("Dropdown List"));
    EXPECT_THAT(heard, ElementsAre("v=2"));
}

TEST_F(Controls, AnInputFieldEditsWholeCharactersAndReportsItsEnd) {
    auto& field = Show([](Node root) { ui::InputField(root, "Name"); }).Find("Name").Get<InputField>();
    Record(field.onEndEdit, "end");
    // Nothing has the focus yet, so this text must not reach the field.
    driver.Type("unheard");
    driver.Click("Name");
    driver.Type("a森b");
    // From a森b the cursor steps back over b, Backspace removes 森 whole, and Home goes to the
    // start. There Backspace has nothing to remove, and Delete takes the a, which leaves b with
    // the cursor before it.
    for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete}) driver.Press(key);
    driver.engine().input.Push(Input::Composing{"ねこ"});
    driver.Step();
    // Text still being composed is shown at the cursor but is not part of the value until it is
    // typed.
    EXPECT_EQ(field.label->text, "ねこb");
    EXPECT_EQ(field.text(), "b");
    EXPECT_TRUE(driver.engine().screen.wantsText);
    driver.Type("猫");
    driver.Tap({10, 10});

    field.isNumeric = true;
    driver.Click("Name");
    driver.Press(Key::End);
    driver.Type("1x2");
    // The numeric field drops the typed x but keeps the letters it already held.
    EXPECT_EQ(field.text(), "猫b12");
    driver.Press(Key::Escape);
    // The tap outside accepted 猫b. Escape drops the 12 typed since and reports the earlier text
    // again.
    EXPECT_THAT(heard, ElementsAre("end=猫b", "end=猫b"));
    EXPECT_FALSE(driver.engine().screen.wantsText);
}

TEST_F(Controls, AWindowStopsTouchesWhileItIsOpenAndFitsEveryShape) {
    const Node screen = Show([&](Node root) {
        ui::Button(root, "", ui::Hue::Red).Named("Behind").At({0, 380});
        ui::CloseButton(ui::Window(root, "", {680, 1100}));
    });
    const auto reachableAfter = [&](const char* trigger) {
        screen.Get<Animator>().SetTrigger(trigger);
        driver.Step(40);
        const auto controls = driver.Controls();
        // An empty path stands for no reachable control and also for more than one, so both fail
        // the checks below.
        return controls.size() == 1 ? controls[0].path : "";
    };
    EXPECT_THAT(reachableAfter("TrgWindowOFF"), testing::EndsWith("Behind"));
    for (const glm::ivec2 size : {glm::ivec2{720, 1560}, {900, 1200}, {1280, 960}, {1472, 828}}) {
        driver.engine().screen.Resize(size);
        EXPECT_THAT(reachableAfter("TrgWindow"), testing::EndsWith("Close")) << size.x;
        const Rect bounds = screen.Find("Modal/Fit/Window")->WorldBounds();
        // A rectangle equals its intersection with the view only if it lies wholly inside, so no
        // edge of the window is cut off.
        EXPECT_EQ(bounds.Intersection(Camera::Main()->WorldRect()), bounds) << size.x;
    }
    EXPECT_THAT(reachableAfter("TrgWindowOFF"), testing::EndsWith("Behind"));
}

}  // namespace
}  // namespace hx
