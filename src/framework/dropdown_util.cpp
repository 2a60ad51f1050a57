/*
 * Hands Observe the child count and a callback that, when "Dropdown List" is found, gives its
 * canvas the configured layer and order.
 */
#include "framework/dropdown_util.h"

#include "engine/ui/canvas.h"

namespace hx {

void DropdownUtil::OnStart() {
    const auto sortList = [this](size_t) {
        if (const auto list = object().Find("Dropdown List")) {
            list->Get<Canvas>()->sorting = {dropdownCanvasSortingLayerID, dropdownCanvasOrderInLayer};
        }
    };
    Observe([this] { return object().children().size(); }, sortList);
}

}  // namespace hx
