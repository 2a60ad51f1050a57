#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/control.h"

namespace hx {

class Label;

// One choice among texts. While it is open it has a child "Dropdown List" with a canvas of its own.
class Dropdown : public Control, public ClickHandler {
public:
    std::vector<std::string> options;
    Ref<Label> caption;
    // The list is a ScrollView of the greatest height wanted. An item is a Button with a Label, and may have a child
    // "Mark" that shows on the chosen one.
    Template listTemplate;
    Template itemTemplate;
    Signal<int> onValueChanged;

    int value() const { return chosen; }
    void value(int index) { Set(index, true); }
    void SetSilently(int index) { Set(index, false); }

    void Open();
    void Close();

    void OnClick(const PointerEvent& event) override;

private:
    void OnDisable() override { Close(); }
    void OnFrameEnd() override;

    void Set(int index, bool reports);
    void AddItem(Object& content, int index);

    Ref<Object> list;
    int chosen = 0;
};

}  // namespace hx
