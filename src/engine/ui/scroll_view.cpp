/*
 * Moves the content inside the limits that Range works out afresh for each use. During a drag the
 * content follows the pointer from the grip taken in OnBeginDrag, while OnFrameEnd only measures
 * its velocity. After the release OnFrameEnd lets it coast on that velocity and brings it back
 * within the limits. A new press or a turn of the wheel sets the velocity to zero.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/layout.h"

namespace hx {
namespace {

// The share of its speed that a flung content still has after a second.
constexpr float speedKept = 0.1f;
constexpr float restingSpeed = 8;
constexpr float springRate = 14;
constexpr float wheelStep = 90;

// A pull beyond the end gives way less and less, and never by more than the view is long.
Vec2 Resisted(Vec2 pull, Vec2 viewSize) {
    // In a view 400 long, a pull of 200 gives 100 / 1.25 = 80 and one of 800 gives 400 / 2 = 200.
    // The lower bound of 1 prevents a division by zero in an empty view.
    return pull * 0.5f / (1.0f + glm::abs(pull) * 0.5f / glm::max(viewSize, 1.0f));
}

}  // namespace

Rect ScrollView::Range() const {
    const Rect view = viewport->LocalRect();
    const Rect bounds = content->ToParent(view).Bounds(content->RectOfSize(content->SizeIn(view)));
    // A content that is too small rests where its pivot says.
    const Vec2 spare = glm::max(view.Size() - bounds.Size(), 0.0f);
    // At the highest position the lower left edges of content and view meet; at the lowest the
    // upper right ones do. A content of 1000 in a view of 400 has a range of 600, and one that
    // fits has a single position.
    const Vec2 highest = content->position + view.min - bounds.min + spare * content->pivot;
    return {highest - glm::max(bounds.Size() - view.Size(), 0.0f), highest};
}

Vec2 ScrollView::normalizedPosition() const {
    const Rect range = Range();
    return (range.max - content->position) / glm::max(range.Size(), 0.001f);
}

void ScrollView::verticalNormalizedPosition(float value) {
    // Sizes changed earlier in this frame must be settled first, or the range would be that of the
    // old content.
    Layout::UpdateAll();
    const Rect range = Range();
    content->position.y = Lerp(range.max.y, range.min.y, value);
    velocity.y = 0;
}

void ScrollView::OnDragReady(const PointerEvent&) { velocity = {}; }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!content) return;
    isDragging = true;
    lastPosition = content->position;
    // Taken from where the pointer was before its latest movement, so that the first OnDrag
    // includes that movement.
    grip = content->position - PointerEvent{event.position - event.delta}.In(*viewport);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!isDragging) return;
    const Rect range = Range();
    const Vec2 wanted = grip + event.In(*viewport);
    Vec2 position = glm::clamp(wanted, range.min, range.max);
    if (isElastic) position += Resisted(wanted - position, viewport->RectSize());
    content->position += (position - content->position) * Axes();
}

void ScrollView::OnEndDrag(const PointerEvent&) { isDragging = false; }

void ScrollView::OnWheel(Vec2 notches) {
    if (!content) return;
    const Rect range = Range();
    // A view that only scrolls sideways also obeys the ordinary vertical wheel.
    const Vec2 step = wheelStep * (vertical ? -notches : Vec2{notches.y - notches.x, 0});
    content->position += (glm::clamp(content->position + step, range.min, range.max) - content->position) * Axes();
    velocity = {};
}

void ScrollView::OnDisable() {
    isDragging = false;
    velocity = {};
}

void ScrollView::OnFrameEnd() {
    if (!content || Time::Delta() <= 0) return;
    if (isDragging) {
        const Vec2 moved = content->position - std::exchange(lastPosition, content->position);
        // Blending evens out jerky frames, and a finger that rests before its release lets the
        // speed die down. At 60 frames a second the new sample weighs 0.25; the cap stops a long
        // frame from overshooting.
        velocity = Lerp(velocity, moved / Time::Delta(), std::min(Time::Delta() * 15, 1.0f));
    } else {
        const Rect range = Range();
        if (horizontal) Coast(0, range);
        if (vertical) Coast(1, range);
    }
    if (verticalThumb) ShowThumb();
}

void ScrollView::Coast(int axis, const Rect& range) {
    float& position = content->position[axis];
    float& speed = velocity[axis];
    position += speed * Time::Delta();
    // The power makes the slowdown independent of the frame rate: half a second leaves about 32%
    // of the speed.
    speed *= std::pow(speedKept, Time::Delta());

    const float rest = std::clamp(position, range.min[axis], range.max[axis]);
    if (std::abs(position - rest) > 0.01f) {
        // The share of the overshoot that survives this frame, about 0.79 at 60 frames a second.
        // Within half a unit, or without elasticity, it is 0: the content lands on its limit and
        // stops.
        const float kept = isElastic && std::abs(position - rest) > 0.5f ? std::exp(-springRate * Time::Delta()) : 0;
        position = Lerp(rest, position, kept);
        speed *= kept * kept;
    }
    if (std::abs(speed) < restingSpeed) speed = 0;
}

void ScrollView::ShowThumb() const {
    const float inView = viewport->RectSize().y / std::max(content->RectSize().y, 1.0f);
    verticalThumb->parent()->SetActive(inView < 0.999f);
    const float length = std::clamp(inView, 0.1f, 1.0f);
    // With a quarter in view and a position of 0.5 the thumb spans 0.375 to 0.625 of its parent.
    verticalThumb->anchorMin.y = std::clamp(normalizedPosition().y, 0.0f, 1.0f) * (1 - length);
    verticalThumb->anchorMax.y = verticalThumb->anchorMin.y + length;
}

}  // namespace hx
