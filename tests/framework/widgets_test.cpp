/*
 * Builds framework widgets under one shared canvas, works them with simulated taps, presses and
 * drags, and checks what is shown and which callbacks ran. Positions come from PlaceOf, which
 * turns an object's world position into the screen point to touch, so they must be asked for again
 * once a widget has moved. List and modal callbacks write to `done`, whose order is the order of
 * the calls; buttons count their clicks in a local.
 */
#include <gmock/gmock.h>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "framework/button_dependencies.h"
#include "framework/fool_proof_modal.h"
#include "framework/item_list.h"
#include "framework/number.h"
#include "framework/scroll_rect_ex.h"
#include "framework/services_test.h"

namespace hx {
namespace {

using testing::ElementsAre;

class Widgets : public ServicesTest {
protected:
    // Made afresh for every test, after the base fixture is constructed and before the test's body
    // runs.
    Node canvas = Make([](Node root) {
        root.Add<Canvas>();
        root.Add<CanvasScaler>();
    });

    Node Add(const Template::Builder& build) { return Spawn({"Widget", build}, &*canvas); }
    static Vec2 PlaceOf(const Object& object) { return Camera::Main()->WorldToScreen(object.WorldPosition()); }

    Number& MakeNumber() {
        return Add([](Node root) {
                   // The sprites' order matters: index 0 to 9 is the digit itself, and index 10 is
                   // the glyph shown in place of a number.
                   auto& number = root.Size({300, 32}).Add<Number>();
                   for (int digit = 0; digit < 10; ++digit)
                       number.numbers.emplace_back(Format("digit_gold_{0}", digit));
                   number.numbers.emplace_back("digit_gold_check");
                   number.heightWorld = 32;
               })
            .Get<Number>();
    }
    static std::string Shown(const Number& number) {
        std::string text;
        for (const auto& image : number.object().GetAllBelow<Image>()) {
            // Glyphs that are not running are skipped, because a shorter number leaves the spare
            // ones in place as children. What is left of the sprite's name is the digit, or
            // "check".
            if (image->IsRunning()) text += image->sprite.name().substr(std::strlen("digit_gold_"));
        }
        return text;
    }

    // A row of three entries, each 100 wide, that note what is done with them.
    ItemList& MakeList() {
        auto& list = Add([](Node root) {
                         auto& items = root.Add<ItemList>();
                         const Node view = root.Child("View").Size({200, 100});
                         // The content is 300 wide in a view of 200, so there is something to
                         // scroll.
                         const Node content = view.Child("Content").Size({300, 100});
                         content.Add<LinearLayout>();
                         auto& scroll = view.Add<ScrollView>();
                         scroll.viewport = view;
                         scroll.content = items.Content = content;
                         scroll.horizontal = true;
                         items.ScrollView = scroll;
                         items.CancelButton = root.Child("Cancel").Add<Button>();
                         items.ItemButtonTemplate = {"Entry", [](Node entry) {
                                                         entry.Size({100, 100}).Add<Image>();
                                                         entry.Add<ItemButton>();
                                                         entry.Child("select");
                                                     }};
                     }).Get<ItemList>();
        for (const std::string name : {"a", "b", "c"}) {
            // The callbacks copy `name`, which is gone by the time they run, and reach `done`
            // through the fixture. Entry b starts out selected, so a tap on another entry is a
            // first tap.
            list.Add(
                {{}, [=, this] { done.push_back("preview " + name); }, [=, this] { done.push_back("enter " + name); }},
                name == "b");
        }
        list.Show();
        Step();
        return list;
    }

    std::vector<std::string> done;
};

TEST_F(Widgets, ANumberReusesItsGlyphsAndKeepsToItsAlignment) {
    Number& number = MakeNumber();
    number.textAlign = Number::TextAlign::Right;
    number.SetValue(1203);
    EXPECT_EQ(Shown(number), "1203");
    // With Right alignment the last digit must end where the number's own box ends.
    EXPECT_NEAR(number.object().children().back()->WorldBounds().max.x, number.object().WorldBounds().max.x, 1e-4f);

    number.SetValue(-5);
    EXPECT_EQ(Shown(number), "0");
    number.SetValue(7, true, true);
    EXPECT_EQ(Shown(number), "check");
    EXPECT_TRUE(number.isInfinity());
    // The four glyphs made for 1203 are still there after two shorter values, so none was added or
    // destroyed.
    EXPECT_EQ(number.object().children().size(), 4);
    // A character without a sprite gives the white picture and a single line in the log.
    EXPECT_EQ(number.GetFontSprite(u'∞', false), Picture::White());
    EXPECT_EQ(log.Count("∞ is no texture"), 1);
}

TEST_F(Widgets, ACounterStepsDownButNotBelowWhereItWillEnd) {
    Number& number = MakeNumber();
    number.SetValue(5);
    // The counter will end at 2. The first step takes 5 to 3; the second would reach 1 but is held
    // at 2.
    number.PresetValue(2, 2);
    for (const char* shown : {"3", "2"}) {
        number.ReflectValue(2, true);
        EXPECT_EQ(Shown(number), shown);
    }
    number.PresetValue(0, 2);
    number.ReflectValue(2, true);
    // Taking the remaining 2 away leaves 0, which is shown as the check glyph and not as a digit.
    EXPECT_EQ(Shown(number), "check");
}

TEST_F(Widgets, AGuardedButtonIgnoresAHastySecondClick) {
    const Node button = Add([](Node root) {
        root.Size({100, 100}).Add<Button>();
        root.Add<ButtonDependencies>();
    });
    int clicks = 0;
    // Adding the listener twice must leave one: otherwise the first tap alone would count two
    // clicks. The second tap comes too soon and is dropped, and after another quarter of a second
    // a tap counts again.
    for (int i = 0; i < 2; ++i) button.Get<ButtonDependencies>().ReAddOnClickListener(*canvas, [&] { ++clicks; });
    Tap(PlaceOf(*button));
    Tap(PlaceOf(*button));
    EXPECT_EQ(clicks, 1);
    StepSeconds(0.25f);
    Tap(PlaceOf(*button));
    EXPECT_EQ(clicks, 2);
}

TEST_F(Widgets, AListPreviewsAnEntryAndEntersItOnTheSecondTap) {
    ItemList& list = MakeList();
    const Object& last = *list.Content->children().back();
    for (int i = 0; i < 2; ++i) Tap(PlaceOf(last));
    EXPECT_THAT(done, ElementsAre("preview c", "enter c"));
    EXPECT_TRUE(last.Find("select")->IsActive());

    list.Clear();
    // The step lets the old entries go before new ones are added. None of those is selected, so
    // the mark on c must not carry over to the entry now in its place.
    Step();
    for (int i = 0; i < 3; ++i) list.Add({}, false);
    list.Show();
    for (const Object* entry : list.Content->children()) EXPECT_FALSE(entry->Find("select")->IsActive());
}

// The old entries are still there until the frame ends.
TEST_F(Widgets, AListFilledAgainAsItIsClearedMarksItsNewEntry) {
    ItemList& list = MakeList();
    list.Clear();
    // For the moment the list's content holds six entries, so the mark must go by the new entries
    // and not by a place among all the children.
    for (const bool selected : {false, true, false}) list.Add({}, selected);
    list.Show();
    Step();
    const auto& entries = list.Content->children();
    ASSERT_EQ(entries.size(), 3U);
    for (size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(entries[i]->Find("select")->IsActive(), i == 1) << i;
}

TEST_F(Widgets, ADragAfterALongPressMovesAnEntryOnlyInAListThatSorts) {
    ItemList& list = MakeList();
    const Object& first = *list.Content->children().front();
    for (const bool canSort : {false, true}) {
        list.canSort = canSort;
        // Asked for in each round, as the round before may have shifted the row.
        const Vec2 start = PlaceOf(first);
        Press(start);
        StepSeconds(1.1f);
        // An entry is 100 wide, so 130 to the right carries the first one past a single neighbour,
        // to index 1. Without sorting the same drag scrolls the list instead, and the order stays.
        Drag(start + Vec2{130, 0});
        EXPECT_EQ(list.ScrollView->IsMoving(), !canSort);
        Release();
        StepSeconds(3);
        EXPECT_EQ(first.SiblingIndex(), canSort ? 1 : 0);
    }
    // A long press followed by a drag neither previews nor enters an entry, in either mode.
    EXPECT_THAT(done, testing::IsEmpty());
}

TEST_F(Widgets, ADragInAScrollViewClicksOnlyIfItEndsOnItsButton) {
    int clicks = 0;
    const Node view = Add([&](Node root) {
        auto& scroll = root.Size({600, 600}).Add<ScrollRectEx>();
        scroll.viewport = root;
        scroll.content = root.Child("Content").Size({600, 900});
        Node(*scroll.content).Child("Button").Size({100, 100}).Add<Button>().onClick.Bind([&] { ++clicks; });
    });
    // The button is 100 wide: a drag of 30 ends on it and clicks, one of 200 ends beyond it and
    // adds nothing, so the count is 1 both times.
    for (const float way : {30.0f, 200.0f}) {
        Press(PlaceOf(*view));
        Drag(PlaceOf(*view) + Vec2{way, 0});
        Release();
        EXPECT_EQ(clicks, 1) << way;
    }
}

TEST_F(Widgets, AModalAnswersOnceAndLeaves) {
    const Ref<FoolProofModal> modal = Add([](Node root) {
        auto& dialog = root.Add<FoolProofModal>();
        dialog.YesButton = root.Child("Yes").Size({100, 100}).Add<Button>();
        dialog.NoButton = root.Child("No").At({200, 0}).Size({100, 100}).Add<Button>();
    });
    modal->Show(nullptr, [this] { done.emplace_back("no"); });
    modal->object().SetActive(true);
    Tap(PlaceOf(modal->NoButton->object()));
    EXPECT_THAT(done, ElementsAre("no"));
    // The Ref turns false once the modal is destroyed, which must have happened by the end of the
    // tap.
    EXPECT_FALSE(modal);
}

}  // namespace
}  // namespace hx
