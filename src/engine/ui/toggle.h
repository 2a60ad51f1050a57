#pragma once

#include <vector>

#include "engine/ui/control.h"

namespace hx {

class ToggleGroup;

// A control that a click switches on and off.
class Toggle : public Control, public ClickHandler {
public:
    Signal<bool> onValueChanged;
    // For the looks and the sound: the first hears silent changes too, the second only the player.
    Signal<bool> onShowValue;
    Signal<> onClick;

    bool isOn() const { return on; }
    void isOn(bool value) { Set(value, true); }
    void SetSilently(bool value) { Set(value, false); }

    Ref<ToggleGroup> group() const { return ownGroup; }
    void group(Ref<ToggleGroup> value);

    void OnClick(const PointerEvent& event) override;

private:
    void Set(bool value, bool reports);

    Ref<ToggleGroup> ownGroup;
    bool on = false;
};

// Keeps one of its toggles on. The one that goes off reports before the one that goes on, and a click on the one that
// is on makes it report "on" again.
class ToggleGroup : public Component {
    friend class Toggle;

    std::vector<Ref<Toggle>> toggles;
};

}  // namespace hx
