/*
 * Remembers the object that is selected when a drag gets ready, and clicks it at the end if the
 * front hit leads to the same object.
 */
#include "framework/scroll_rect_ex.h"

#include "engine/core/log.h"
#include "engine/ui/event_system.h"

namespace hx {

void ScrollRectEx::OnDragReady(const PointerEvent& event) {
    ScrollView::OnDragReady(event);
    _lastSelectedObj = EventSystem::Instance()->selected;
    if (_lastSelectedObj) Log::Info("InitDrag: {0}:{1}", _lastSelectedObj, event.pressPosition);
}

void ScrollRectEx::OnEndDrag(const PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    // Taken and cleared together, so another end without a new drag sends no click.
    const Ref<Object> pressed = std::exchange(_lastSelectedObj, nullptr);
    if (!pressed) return;
    const auto hits = EventSystem::HitsAt(event.position);
    if (!hits.empty() && EventSystem::ClickReceiver(hits.front()) == pressed) EventSystem::SendClick(pressed, event);
    Log::Info("EndDrag: {0}:{1}", pressed, event.pressPosition);
}

}  // namespace hx
