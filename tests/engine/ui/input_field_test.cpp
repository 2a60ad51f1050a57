/*
 * Types into a real InputField and checks its text, selection, highlight and caret. The fixture
 * wires the field to its label, selection and caret and focuses it with a tap. Do then turns each
 * word of a case into SDL events, which go through TranslateEvent into the engine's input queue,
 * and steps until the queue is empty. The cases share one field, so each has to leave it focused
 * and fully selected for the next.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/backend/sdl_input.h"
#include "engine/core/text_scan.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_test.h"

namespace hx {
namespace {

// A field of ten characters holding "newstage", focused by a press in its middle. Keys and text come as SDL events
// through the backend's translation, as a window sends them.
class InputFields : public UiTest {
protected:
    InputFields() {
        const Node line = node.Child("Line").Stretch({16, 16, 4, 4});
        line.Add<Clip>();
        field.selection = line.Child("Selection").At(Anchor::left, {}).Pivot(Anchor::left).Size({0, 32});
        field.selection->Add<Image>();
        field.label = line.Child("Label").Stretch().Add<Label>("", TextStyle{.size = 26});
        field.label->alignment = Anchor::left;
        field.caret = line.Child("Caret").At(Anchor::left, {}).Pivot(Anchor::left).Size({2, 32});
        field.caret->Add<Image>();
        field.characterLimit = 10;
        field.SetSilently("newstage");
        Step();
        // Gaining the focus selects the whole text, as the first case, which has no steps, shows.
        Tap(PointOf(node));
    }

    void Send(SDL_Event event) {
        // An event that has no translation is dropped here.
        if (const auto translated = TranslateEvent(event, {})) engine->input.Push(*translated);
    }
    void SendKey(SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{.key = {.type = type, .keysym = {.sym = key, .mod = modifiers}}};
            Send(event);
        }
    }
    void SendText(Uint32 type, const std::string& text) {
        SDL_Event event{.type = type};
        char* room = type == SDL_TEXTINPUT ? event.text.text : event.edit.text;
        // strncpy fills what is left of its range with zeros, so a shorter text is terminated; a
        // longer one is cut.
        std::strncpy(room, text.c_str(), SDL_TEXTINPUTEVENT_TEXT_SIZE - 1);
        Send(event);
    }

    // A key's name, "draft:TEXT" for what an input method composes, "click" for a press at the field's left end,
    // "away" for a press beside the field, or text to type.
    void Do(const std::string& step) {
        const std::pair<const char*, SDL_Keycode> keys[] = {
            {"Home", SDLK_HOME},     {"End", SDLK_END},       {"Left", SDLK_LEFT},
            {"Right", SDLK_RIGHT},   {"Delete", SDLK_DELETE}, {"Backspace", SDLK_BACKSPACE},
            {"Escape", SDLK_ESCAPE},
        };
        if (step == "Ctrl+A") {
            // The search compares the std::string with each name by content, not by address, and
            // keeps the match for the branch below.
            SendKey(SDLK_a, KMOD_LCTRL);
        } else if (const auto* key = std::ranges::find(keys, step, [](const auto& pair) { return pair.first; });
                   key != std::end(keys)) {
            SendKey(key->second);
        } else if (step.starts_with("draft:")) {
            SendText(SDL_TEXTEDITING, step.substr(6));
        } else if (step == "click") {
            Tap(PointOf(node, {-180, 0}));
        } else if (step == "away") {
            Tap(PointOf(node, {0, 200}));
        } else {
            // A letter comes as its key's press, the text, and its release, as the keyboard sends it.
            for (size_t at = 0; at < step.size();) {
                // Moves on to the next byte that starts a character, so the three bytes of 森
                // arrive as one text event.
                size_t end = at + 1;
                while (end < step.size() && !StartsCharacter(step[end])) ++end;
                // A negative char must not be passed to std::isalnum, and the bytes of Japanese
                // text are negative where char is signed.
                const auto first = static_cast<unsigned char>(step[at]);
                // SDL names letter keys by their lower-case character, so "Q" is sent as the key
                // q; the capital comes with the text event.
                const SDL_Keycode key = std::isalnum(first) ? std::tolower(first) : SDLK_UNKNOWN;
                SDL_Event press{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key}}};
                Send(press);
                SendText(SDL_TEXTINPUT, step.substr(at, end - at));
                press.key.type = SDL_KEYUP;
                Send(press);
                at = end;
            }
        }
        while (engine->input.HasQueuedEvents()) Step();
        // One more frame after the queue has emptied, so that the checks see the settled field.
        Step();
    }

    // Both members are built before the constructor's body runs, which is why it can already hang
    // children on the node and fill in the field.
    Node node = canvas.Child("Field").Size({400, 60});
    InputField& field = node.Add<InputField>();
};

TEST_F(InputFields, SelectAndTypeOverTheSelectionAsOnADesktop) {
    const struct {
        std::vector<std::string> steps;
        std::string text;
        std::string selected;
        // Follows the text unless a case says otherwise: a draft shows ねこ on the label while the
        // text stays "newstage".
        std::string shown = text;
    } cases[] = {
        {{}, "newstage", "newstage"},
        {{"Quokka"}, "Quokka", ""},
        {{"森"}, "森", ""},
        {{"abcdefghijkl"}, "abcdefghij", ""},
        {{"Home", "Ctrl+A"}, "newstage", "newstage"},
        {{"Delete"}, "", ""},
        {{"Backspace", "ab"}, "ab", ""},
        {{"End", "!"}, "newstage!", ""},
        {{"Home", "Delete", "N"}, "Newstage", ""},
        {{"Left", "<", "Ctrl+A", "Right", ">"}, "<newstage>", ""},
        {{"click", "x"}, "xnewstage", ""},
        {{"End", "away", "click", "Quokka"}, "Quokka", ""},
        {{"Quokka", "Escape"}, "newstage", ""},
        {{"draft:ねこ"}, "newstage", "newstage", "ねこ"},
    };
    for (const auto& [steps, text, selected, shown] : cases) {
        const std::string name = testing::PrintToString(steps);
        // A click in the focused field sets the caret, so "x" lands in front of "newstage". After
        // "away" the same click gains the focus and selects everything, so "Quokka" replaces the
        // whole text.
        for (const auto& step : steps) Do(step);
        const auto [from, to] = field.Selected();
        EXPECT_EQ(field.text(), text) << name;
        EXPECT_EQ(field.text().substr(from, to - from), selected) << name;
        EXPECT_EQ(field.label->text, shown) << name;
        // The highlight lies behind the selected text, and the caret gives way to it.
        EXPECT_EQ(field.selection->IsActive(), !selected.empty() && shown == text) << name;
        if (field.selection->IsActive()) {
            // Every selection that gets here is the whole text, so the highlight begins where the
            // label does.
            EXPECT_EQ(field.selection->shift.x, field.label->object().shift.x) << name;
            EXPECT_NEAR(field.selection->size.x, field.label->WidthOf(selected), 0.01f) << name;
            EXPECT_FALSE(field.caret->IsActive()) << name;
        }

        // Leaving first makes the tap a new focusing, which selects the text again and clears away
        // what the last case left.
        Do("away");
        field.SetSilently("newstage");
        Tap(PointOf(node));
    }
}

}  // namespace
}  // namespace hx
