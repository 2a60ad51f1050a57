/*
 * Sorts on the first call, as preIsChildOrder starts empty, then only after a switch; children
 * added in between are not sorted in.
 */
#include "framework/hv_layout_group.h"

#include <algorithm>

namespace hx {

void HVLayoutGroup::SortChildren() {
    if (std::exchange(preIsChildOrder, isChildOrder) == isChildOrder) return;
    std::vector<Object*> sorted = object().children();
    std::ranges::stable_sort(sorted, {}, &Object::name);
    if (isChildOrder) std::ranges::reverse(sorted);
    int index = 0;
    for (Object* child : sorted) child->SetSiblingIndex(index++);
}

}  // namespace hx
