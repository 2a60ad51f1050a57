/*
 * Edits a line of text whose characters may take several bytes, with the caret and the selection
 * kept as byte offsets. A press gives the focus; OnFrame then applies typed text and keys for as
 * long as the event system has this field selected, and OnFrameEnd places the label, caret and
 * highlight. Typing and erasing go through Replace, which reports the change. The focus is lost
 * only through EndEditing, which reports the final text.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/core/text_scan.h"
#include "engine/core/time.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/scene/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"

namespace hx {
namespace {

// Steps back at least one byte and on to the start of a character: behind a two-byte character
// that ends at 5 it gives 3. At 0 it stays.
size_t Before(const std::string& text, size_t at) {
    if (at > 0) --at;
    while (at > 0 && !StartsCharacter(text[at])) --at;
    return at;
}

// The counterpart of Before; at the end of the text it returns the same offset, which callers use
// to stop.
size_t Behind(const std::string& text, size_t at) {
    if (at < text.size()) ++at;
    while (at < text.size() && !StartsCharacter(text[at])) ++at;
    return at;
}

}  // namespace

void InputField::text(std::string value) {
    if (value == content) return;
    SetSilently(std::move(value));
    // Listeners get a copy, because one that sets the text again would change the content under
    // its own argument.
    onValueChanged(std::string(content));
}

void InputField::SetSilently(std::string value) {
    content = std::move(value);
    // The old offsets could lie behind the end of the new text or inside one of its characters.
    caretAt = selectedFrom = content.size();
}

void InputField::OnPress(const PointerEvent& event) {
    Control::OnPress(event);
    if (!IsInteractable()) return;
    if (!std::exchange(isFocused, true)) {
        contentBefore = content;
        return Select(0, content.size());
    }

    // Taken in the label's own space, so the slide from ShowEditing is already accounted for.
    const float x = event.In(label->object()).x - label->object().LocalRect().min.x;
    // The loop below moves on while the next boundary is closer to the press: with boundaries at
    // 0, 10 and 20, a press at 14 ends at 10. At the end of the text both sides are equal, and the
    // strict comparison stops it.
    const auto missBy = [&](size_t at) { return std::abs(label->WidthOf(content.substr(0, at)) - x); };
    size_t at = 0;
    while (missBy(Behind(content, at)) < missBy(at)) at = Behind(content, at);
    Select(at, at);
}

void InputField::EndEditing() {
    // The flag falls before the report, so a listener that disables the field does not cause a
    // second one.
    if (!std::exchange(isFocused, false)) return;
    Screen::Current().wantsText = false;
    onEndEdit(std::string(content));
}

void InputField::OnFrame() {
    if (!isFocused) return;
    const Ref<EventSystem> events = EventSystem::Instance();
    if (!events || events->selected != &object() || !interactable) return EndEditing();
    // While the event system is disabled the field keeps its focus but ignores typing.
    if (!events->IsRunning()) return;

    const Input& input = Input::Current();
    // Text goes in before the keys are looked at, so a letter and Return in the same frame still
    // end with the letter included.
    Insert(input.typed);
    // While an input method composes, the keys are its own.
    if (input.composing.empty()) TakeKeys();
}

void InputField::Insert(const std::string& typed) {
    const auto [from, to] = Selected();
    const auto count = [&](size_t begin, size_t end) {
        return std::count_if(content.begin() + long(begin), content.begin() + long(end), StartsCharacter);
    };
    std::string accepted;
    // Counted in characters, not bytes. The selection will be replaced and gives its room back: at
    // a limit of 10, a full field with 3 selected accepts 3.
    auto room = characterLimit - count(0, content.size()) + count(from, to);
    for (size_t at = 0; at < typed.size() && room > 0; at = Behind(typed, at)) {
        // As a signed char, the first byte of a longer character would be negative and be dropped
        // as a control character below.
        const auto first = static_cast<unsigned char>(typed[at]);
        if (isNumeric ? first < '0' || first > '9' : first < ' ') continue;
        accepted += typed.substr(at, Behind(typed, at) - at);
        --room;
    }
    // If nothing was accepted, the selection survives.
    if (!accepted.empty()) Replace(from, to, accepted);
}

void InputField::TakeKeys() {
    const Input& input = Input::Current();
    // With a selection, the arrows go to its ends and the erasing keys take it.
    const auto [from, to] = Selected();
    const bool hasSelection = from != to;
    const auto moveTo = [this](size_t at) { Select(at, at); };
    if (input.WentDown(Key::SelectAll)) Select(0, content.size());
    if (input.WentDown(Key::Left)) moveTo(hasSelection ? from : Before(content, caretAt));
    if (input.WentDown(Key::Right)) moveTo(hasSelection ? to : Behind(content, caretAt));
    if (input.WentDown(Key::Home)) moveTo(0);
    if (input.WentDown(Key::End)) moveTo(content.size());

    // Without a selection, `to` is the caret, so this takes the one character before it. At the
    // start of the text the range is empty and Replace does nothing.
    if (input.WentDown(Key::Backspace)) Replace(hasSelection ? from : Before(content, caretAt), to, "");
    if (input.WentDown(Key::Delete)) Replace(from, hasSelection ? to : Behind(content, caretAt), "");
    // Goes through text(), so listeners hear of the restored text before the editing ends.
    if (input.WentDown(Key::Escape)) text(contentBefore);
    if (input.WentDown(Key::Escape) || input.WentDown(Key::Return) || input.WentDown(Key::Tab)) EndEditing();
}

void InputField::Select(size_t from, size_t to) {
    selectedFrom = from;
    caretAt = to;
    blinkTime = 0;
}

// Both offsets must lie at character starts, with `from` not behind `to`. The caret ends behind
// the replacement with nothing selected.
void InputField::Replace(size_t from, size_t to, const std::string& replacement) {
    if (from == to && replacement.empty()) return;
    content.replace(from, to - from, replacement);
    caretAt = selectedFrom = from + replacement.size();
    blinkTime = 0;
    onValueChanged(std::string(content));
}

void InputField::OnFrameEnd() {
    Control::OnFrameEnd();
    if (isFocused) return ShowEditing();
    label->text = content;
    label->object().shift.x = 0;
    caret->SetActive(false);
    if (selection) selection->SetActive(false);
}

void InputField::ShowEditing() {
    // What an input method composes stands in for the selection until it is typed.
    const std::string& draft = Input::Current().composing;
    const auto [from, to] = Selected();
    // A draft takes the place of the selection on the label only, with the caret behind it; the
    // content does not change.
    const std::string beforeCaret = draft.empty() ? content.substr(0, caretAt) : content.substr(0, from) + draft;
    label->text = beforeCaret + content.substr(draft.empty() ? caretAt : to);
    const bool showsSelection = from != to && draft.empty();

    // The text slides just far enough to keep the caret in view.
    const float x = label->WidthOf(beforeCaret);
    const float room = std::max(caret->parent()->RectSize().x - caret->size.x, 0.0f);
    float& slide = label->object().shift.x;
    // Keeps x + slide between 0 and room. With a room of 100, a caret at 130 pulls the slide from
    // 0 to -30; when it then goes back to 20, the slide becomes -20. Room is never negative, which
    // keeps the lower bound from passing the upper one.
    slide = std::clamp(slide, -x, std::min(room - x, 0.0f));
    caret->shift.x = x + slide;
    blinkTime += Time::Delta();
    // Visible for the first 0.6 of each second. Select and Replace restart the time, so the caret
    // shows right after it moves.
    caret->SetActive(!showsSelection && std::fmod(blinkTime, 1.0f) < 0.6f);
    if (selection) selection->SetActive(showsSelection);
    if (selection && showsSelection) {
        const float left = label->WidthOf(content.substr(0, from));
        selection->shift.x = left + slide;
        selection->size.x = label->WidthOf(content.substr(0, to)) - left;
    }

    const Rect bounds = object().WorldBounds();
    Screen& screen = Screen::Current();
    screen.wantsText = true;
    screen.textArea = {Camera::Main()->WorldToScreen(bounds.min), Camera::Main()->WorldToScreen(bounds.max)};
}

}  // namespace hx
