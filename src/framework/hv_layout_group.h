#pragma once

#include <optional>

#include "engine/ui/layout.h"

namespace hx {

namespace RectTransformExtensions {

// Has an element and all below it follow a change of size now, and not only at the end of the frame. What a layout
// does depends on those around it, so all of them are brought up to date.
inline void Refresh(const Object&) { Layout::UpdateAll(); }

}  // namespace RectTransformExtensions

// A row or a column whose children are sorted by name, and sorted again whenever the order is switched.
class HVLayoutGroup : public LinearLayout {
public:
    // Descending.
    bool isChildOrder = false;

    void Refresh() const { RectTransformExtensions::Refresh(object()); }

private:
    void OnStart() override { SortChildren(); }
    void OnFrame() override { SortChildren(); }

    void SortChildren();

    std::optional<bool> preIsChildOrder;
};

}  // namespace hx
