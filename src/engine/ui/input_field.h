#pragma once

#include <string>
#include <utility>

#include "engine/ui/control.h"

namespace hx {

class Label;

// One line of text to edit. A press that gives it the focus selects all its text, and a press while it has the focus
// places the caret. What is typed replaces the selection. Return or a press elsewhere ends the editing, and Escape ends
// it with the text that it began with.
class InputField : public Control {
public:
    // The label starts at the left edge of its parent, which should clip it. The caret is its sibling, and so is the
    // highlight of the selection, which may be left out and should be drawn before the label.
    Ref<Label> label;
    Ref<Object> caret;
    Ref<Object> selection;
    // Takes digits only.
    bool isNumeric = false;
    int characterLimit = 200;
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    const std::string& text() const { return content; }
    void text(std::string value);
    void SetSilently(std::string value);
    // In bytes, from the first selected to behind the last; empty when nothing is selected.
    std::pair<size_t, size_t> Selected() const { return std::minmax(selectedFrom, caretAt); }

    void OnPress(const PointerEvent& event) override;

private:
    void OnDisable() override { EndEditing(); }
    void OnFrame() override;
    void OnFrameEnd() override;

    void EndEditing();
    void Insert(const std::string& typed);
    void TakeKeys();
    // The caret ends at `to`, and the selection reaches back to `from`.
    void Select(size_t from, size_t to);
    void Replace(size_t from, size_t to, const std::string& replacement);
    void ShowEditing();

    std::string content;
    std::string contentBefore;
    // In bytes, always at the start of a character. The selection lies between them.
    size_t caretAt = 0;
    size_t selectedFrom = 0;
    float blinkTime = 0;
    bool isFocused = false;
};

}  // namespace hx
