#pragma once

#include <string>

#include "engine/ui/control.h"

namespace hx {

class Label;

// One line of text to edit. A press gives it the focus; Return or a press elsewhere ends the editing, and Escape ends
// it with the text that it began with.
class InputField : public Control {
public:
    // The label starts at the left edge of its parent, which should clip it. The caret is its sibling.
    Ref<Label> label;
    Ref<Object> caret;
    // Takes digits only.
    bool isNumeric = false;
    int characterLimit = 200;
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    const std::string& text() const { return content; }
    void text(std::string value);
    void SetSilently(std::string value);

    void OnPress(const PointerEvent& event) override;

private:
    void OnDisable() override { EndEditing(); }
    void OnFrame() override;
    void OnFrameEnd() override;

    void EndEditing();
    void Insert(const std::string& typed);
    void TakeKeys();
    void Replace(size_t from, size_t to, const std::string& replacement);
    void ShowEditing();

    std::string content;
    std::string contentBefore;
    // In bytes, always at the start of a character.
    size_t caretAt = 0;
    float blinkTime = 0;
    bool isFocused = false;
};

}  // namespace hx
