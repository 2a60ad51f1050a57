/*
 * Builds a row of buttons from a template and tracks which entry has the focus. Each button
 * reports its click to Choose with the index it got in Add, and passes its drags to the scroll
 * view unless a long press has turned them into sorting.
 */
#include "framework/item_list.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

namespace hx {
namespace {

constexpr float sortHoldSeconds = 1;

}  // namespace

void ItemList::OnStart() {
    CancelButton->onClick.Listen(*this, [this] { Close(); });
}

void ItemList::Add(Item item, bool selected) {
    // This index is the place in selectMarks, not among the siblings, so it stays valid when
    // sorting moves the entry.
    const int index = int(selectMarks.size());
    const Node entry = Spawn(ItemButtonTemplate, Content.Get());
    entry.Get<Image>().sprite = item.Image;
    entry.Get<ItemButton>().Itemlist = this;
    entry.Get<ItemButton>().onClick.Listen(*this, [this, index, item = std::move(item)] { Choose(index, item); });
    selectMarks.push_back(entry.Find("select"));
    if (selected) _focusingIndex = index;
}

void ItemList::Choose(int index, const Item& item) {
    // An entry added as selected already has the focus, so its first tap runs EnterAction.
    const bool wasFocused = std::exchange(_focusingIndex, index) == index;
    if (const auto& action = wasFocused ? item.EnterAction : item.PreviewAction) action();
    ChangeSelectMark();
}

void ItemList::Show() {
    object().SetActive(true);
    ChangeSelectMark();
}

void ItemList::ChangeSelectMark() const {
    int index = 0;
    // An index of -1 matches no entry and hides every mark.
    for (const auto& mark : selectMarks) mark->SetActive(index++ == _focusingIndex);
}

void ItemList::Clear() {
    for (Object* entry : Content->children()) entry->Destroy();
    // Indexes restart at 0 with the next Add, so marks and focus must be reset together.
    selectMarks.clear();
    _focusingIndex = -1;
}

bool ItemButton::IsHeldForSorting() const {
    return Itemlist->canSort && Time::Now() - _beginHoldtime >= sortHoldSeconds;
}

void ItemButton::OnPress(const PointerEvent& event) {
    Button::OnPress(event);
    _beginHoldtime = Time::Now();
    Itemlist->ScrollView->OnDragReady(event);
}

void ItemButton::OnClick(const PointerEvent& event) {
    // A press held long enough to sort does not count as a click, even if it never moved.
    if (!event.isDragging && !IsHeldForSorting()) Button::OnClick(event);
}

void ItemButton::OnBeginDrag(const PointerEvent& event) {
    // Decided once per drag, so holding on during a scroll does not turn it into sorting.
    _isSorting = IsHeldForSorting();
    dragged = 0;
    baseIndex = object().SiblingIndex();
    if (!_isSorting) Itemlist->ScrollView->OnBeginDrag(event);
}

void ItemButton::OnDrag(const PointerEvent& event) {
    if (!_isSorting) return Itemlist->ScrollView->OnDrag(event);
    const Object& row = *object().parent();
    // Both points are converted into the row's space, so the movement is in the same units as the
    // entry's width.
    dragged += event.In(row).x - PointerEvent{event.position - event.delta}.In(row).x;
    // With a width of 100 and a start at 2, a drag of 250 leads to 4 and one of -350 stops at 0.
    // Less than a full width moves nothing.
    object().SetSiblingIndex(std::max(0, baseIndex + int(dragged / object().RectSize().x)));
}

void ItemButton::OnEndDrag(const PointerEvent& event) {
    if (!_isSorting) Itemlist->ScrollView->OnEndDrag(event);
}

}  // namespace hx
