/*
 * Checks where canvases and layout groups put their children, with sizes worked out by hand.
 * Groups are filled first and stepped once, because they place their children during the frame,
 * while the canvas tests read their results straight away.
 */
#include "engine/ui/layout.h"

#include "engine/ui/label.h"
#include "engine/ui/ui_test.h"

namespace hx {
namespace {

using Layouts = UiTest;

TEST_F(Layouts, AScaledCanvasCoversTheScreenWhereverItsParentIs) {
    const Node scaled = Make([](Node root) {
                            const Node child = root.At({3, 4}).Scale(5).Child("Canvas");
                            child.Add<Canvas>();
                            child.Add<CanvasScaler>();
                        }).Find("Canvas");
    const Node corner = scaled.Child("Corner").At(Anchor::topRight, {-10, -20});
    engine->screen.Resize({1440, 1000});
    // The width matches the reference of 720, so 1440 gives a scale of 2 and the height is 1000 /
    // 2.
    EXPECT_EQ(scaled->RectSize(), Vec2(720, 500));
    // The offset doubles too: 1440 - 20 and 1000 - 40.
    EXPECT_LT(glm::distance(PointOf(corner), Vec2(1420, 960)), 0.01f);

    scaled.Get<CanvasScaler>().matchWidthOrHeight = 1;
    // Now the height matches its own reference instead, whatever the screen's 1000 pixels are.
    EXPECT_FLOAT_EQ(scaled->RectSize().y, 1280);
}

TEST_F(Layouts, ACanvasInTheWorldHasAHundredPixelsToTheUnit) {
    const Node world = Make([](Node root) { root.At({1, 2}).Add<Canvas>(Sorting{}, Canvas::Space::World); });
    // 50 pixels are half a unit, added to the root's x of 1.
    EXPECT_LT(glm::distance(world.Child("Spark").At({50, 0})->WorldPosition(), Vec2(1.5f, 2)), 0.001f);
}

TEST_F(Layouts, ARowSkipsHiddenAndStretchedChildren) {
    const Node row = canvas.Child("Row");
    auto& layout = row.Add<LinearLayout>();
    layout.spacing = 10;
    layout.padding = {.left = 20};
    layout.fitsContent = true;
    row.Child("Background").Stretch();
    const Node first = row.Child("First").Size({100, 50});
    row.Child("Hidden").Size({100, 50}).Hidden();
    const Node last = row.Child("Last").Size({30, 20}).Pivot(Anchor::topRight);
    Step();
    // Padding 20, widths 100 and 30 and one gap of 10; the hidden and the stretched child add
    // neither width nor gap.
    EXPECT_EQ(row->size.x, 160);
    // The row's left edge is at -80; 20 of padding and half of 100 lead to -10.
    EXPECT_EQ(first->position, Vec2(-10, 0));
    // Positions refer to the pivot, here the top right corner: the right edge at 80, and half the
    // height of 20.
    EXPECT_EQ(last->position, Vec2(80, 10));
}

TEST_F(Layouts, NestedGroupsAndTextsSettleWithinOneFrame) {
    const Node column = canvas.Child("Column").Size({230, 0});
    auto& stack = column.Add<LinearLayout>();
    stack.isVertical = stack.fitsContent = stack.childControlWidth = true;
    const Node text = column.Child("Text");
    text.Add<Label>("Far too many words for one line", TextStyle{.size = 32}).wraps = true;
    text.Add<TextFitter>(false, true);
    const Node grid = column.Child("Grid");
    grid.Add<GridLayout>().fitsContent = true;
    for (int i = 0; i < 5; ++i) grid.Child("Cell");
    Step();

    EXPECT_GE(text->size.y, 80);
    // Two cells of 100 fit into 230, so five need three rows.
    EXPECT_EQ(grid->size, Vec2(230, 300));
    EXPECT_EQ(grid->children().back()->position, Vec2(-50, -100));
    EXPECT_FLOAT_EQ(column->size.y, text->size.y + 300);
    EXPECT_GT(text->position.y, grid->position.y);
}

}  // namespace
}  // namespace hx
