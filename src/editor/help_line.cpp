/*
 * Puts the text on the label below and keeps the panel up until a timer hides it.
 */
#include "editor/help_line.h"

#include "engine/ui/label.h"

namespace hx {

void HelpLine::Show(const std::string& text) {
    constexpr float shownSeconds = 3;
    object().GetBelow<Label>()->text = text;
    object().SetActive(!text.empty());
    After(shownSeconds, [this] { object().SetActive(false); });
}

}  // namespace hx
