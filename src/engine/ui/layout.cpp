/*
 * Keeps the enabled layouts in a shared list and runs their Arrange in rounds until one round
 * changes no size. Resize is what marks a change; placing a child does not, so positions alone
 * cause no further round. A group sizes its children first, then fits itself around them, and
 * reads Inner again before it places them, because that rectangle depends on the object's own
 * size.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/core/guarded.h"
#include "engine/core/local.h"
#include "engine/ui/label.h"

namespace hx {
namespace {

// A change of size travels one level of nesting in each round.
constexpr int mostRounds = 12;

struct Layouts {
    std::vector<Layout*> running;
    bool hasResized = false;
};

}  // namespace

void Layout::OnEnable() { Local<Layouts>().running.push_back(this); }

void Layout::OnDisable() { std::erase(Local<Layouts>().running, this); }

void Layout::UpdateAll() {
    auto& layouts = Local<Layouts>();
    for (int round = 0; round < mostRounds; ++round) {
        layouts.hasResized = false;
        // An Arrange must not enable or disable a layout: OnEnable and OnDisable change the vector
        // that this loop walks.
        for (Layout* layout : layouts.running) Guarded(layout, [layout] { layout->Arrange(); });
        // The limit on rounds also ends the work when two layouts keep undoing each other's sizes.
        if (!layouts.hasResized) return;
    }
}

void Layout::Resize(Object& target, int axis, float length) {
    // The difference is added to `size` because a stretched rectangle also has a share from its
    // anchors. A rectangle of 300 with a size of -20 that shall become 250 gets a size of -70.
    const float change = length - target.RectSize()[axis];
    // Without this tolerance, rounding remainders could count as changes and use up the rounds.
    if (std::abs(change) < 0.01f) return;
    target.size[axis] += change;
    Local<Layouts>().hasResized = true;
}

Rect LayoutGroup::Inner() const {
    const Vec2 half = object().RectSize() * 0.5f;
    return {Vec2{padding.left, padding.bottom} - half, half - Vec2{padding.right, padding.top}};
}

void LayoutGroup::FitTo(int axis, float contentLength) {
    const Vec2 margins{padding.left + padding.right, padding.top + padding.bottom};
    if (fitsContent) Resize(object(), axis, contentLength + margins[axis]);
}

void LayoutGroup::Place(Object& child, Vec2 topLeft) {
    child.anchorMin = child.anchorMax = Anchor::centre;
    child.position = topLeft + child.size * (child.pivot - Anchor::topLeft);
}

void LinearLayout::Arrange() {
    const int along = isVertical;
    const int across = !isVertical;
    const bool controls[] = {childControlWidth, childControlHeight};
    auto children = object().children() | std::views::filter([](const Object* child) { return IsPlaced(*child); });
    const auto count = float(std::ranges::distance(children));
    const float gaps = spacing * std::max(count - 1, 0.0f);

    const Vec2 room = Inner().Size();
    float length = gaps;
    for (Object* child : children) {
        if (controls[across]) Resize(*child, across, room[across]);
        // Three children with a spacing of 10 in a room of 320 get (320 - 20) / 3 = 100 each. With
        // fitsContent the room itself follows from the children, so they keep their own length.
        if (controls[along] && !fitsContent) Resize(*child, along, (room[along] - gaps) / count);
        length += child->size[along];
    }
    FitTo(along, length);

    const Rect inner = Inner();
    // The alignment shares out the room left over: with 300 inside, 200 used and an alignment of
    // 0.5, the line starts 50 from the edge.
    const float start = inner.min[along] + (inner.Size()[along] - length) * childAlignment[along];
    float passed = 0;
    for (Object* child : children) {
        Vec2 corner = inner.min + (inner.Size() - child->size) * childAlignment + Vec2{0, child->size.y};
        corner[along] = isVertical ? start + length - passed : start + passed;
        Place(*child, corner);
        passed += child->size[along] + spacing;
    }
}

void GridLayout::Arrange() {
    auto children = object().children() | std::views::filter([](const Object* child) { return IsPlaced(*child); });
    const int count = int(std::ranges::distance(children));
    const Vec2 pitch = cellSize + spacing;
    // The last cell has no gap after it, so one spacing is added first: cells of 100 with gaps of
    // 10 in 320 give 330 / 110 = 3. The 0.01 absorbs rounding.
    const int perRow = columns > 0 ? columns : std::max(int((Inner().Size().x + spacing.x + 0.01f) / pitch.x), 1);
    // Rows are rounded up: 7 cells at 3 a row make (7 + 2) / 3 = 3 rows. With no children the
    // extent would be minus one spacing, hence the lower bound of 0.
    const Vec2 extent = glm::max(pitch * Vec2{std::min(count, perRow), (count + perRow - 1) / perRow} - spacing, 0.0f);
    FitTo(1, extent.y);

    const Rect inner = Inner();
    const Vec2 topLeft = inner.min + (inner.Size() - extent) * childAlignment + Vec2{0, extent.y};
    for (int index = 0; Object * child : children) {
        for (const int axis : {0, 1}) Resize(*child, axis, cellSize[axis]);
        Place(*child, topLeft + pitch * Vec2{index % perRow, -(index / perRow)});
        ++index;
    }
}

void TextFitter::Arrange() {
    const Vec2 size = Node(object()).Get<Label>().PreferredSize();
    if (fitsWidth) Resize(object(), 0, size.x);
    if (fitsHeight) Resize(object(), 1, size.y);
}

}  // namespace hx
