#pragma once

#include <optional>

#include "engine/ui/layout.h"

namespace hx {

// A row or a column whose children are sorted by name, and sorted again whenever the order is switched.
class HVLayoutGroup : public LinearLayout {
public:
    // Descending.
    bool isChildOrder = false;

    void Refresh() const { Layout::UpdateAll(); }

private:
    void OnStart() override { SortChildren(); }
    void OnFrame() override { SortChildren(); }

    void SortChildren();

    std::optional<bool> preIsChildOrder;
};

}  // namespace hx
