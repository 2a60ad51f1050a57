#pragma once

#include "engine/ui/scroll_view.h"

namespace hx {

// A scroll view that still delivers a click when a drag ends on the control that it began on.
class ScrollRectEx : public ScrollView {
public:
    void OnDragReady(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    Ref<Object> _lastSelectedObj;
};

}  // namespace hx
