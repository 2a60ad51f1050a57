#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace hx {

// Moves a content that is larger than its viewport, by dragging and by the wheel. The viewport is the content's parent,
// and should have a Clip.
class ScrollView : public TouchArea, public DragHandler, public WheelHandler {
public:
    Ref<Object> viewport;
    Ref<Object> content;
    bool horizontal = false;
    bool vertical = true;
    // The content may be pulled beyond its ends, and springs back.
    bool isElastic = true;
    // Stretched along its parent to show the part in view; the parent is hidden while everything fits.
    Ref<Object> verticalThumb;

    // 0 shows the content's left or bottom end and 1 the other. A value beyond them springs back.
    Vec2 normalizedPosition() const;
    void verticalNormalizedPosition(float value);
    bool IsMoving() const { return isDragging || velocity != Vec2{}; }

    void OnDragReady(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(Vec2 notches) override;

protected:
    void OnDisable() override;

private:
    void OnFrameEnd() override;

    // The positions that the content may rest at.
    Rect Range() const;
    Vec2 Axes() const { return {horizontal, vertical}; }
    void Coast(int axis, const Rect& range);
    void ShowThumb() const;

    Vec2 grip{};
    Vec2 lastPosition{};
    Vec2 velocity{};
    bool isDragging = false;
};

}  // namespace hx
