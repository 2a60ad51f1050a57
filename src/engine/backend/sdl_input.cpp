/*
 * Turns an SDL event into the engine's input event, or into nothing when the engine has no use for
 * it. Pointer positions pass through `toScreen`, text goes on as SDL gives it, and keys are looked
 * up in a table by keycode.
 */
#include "engine/backend/sdl_input.h"

namespace hx {
namespace {

constexpr std::pair<SDL_Keycode, Key> keys[] = {
    {SDLK_RETURN, Key::Return}, {SDLK_KP_ENTER, Key::Return},
    {SDLK_ESCAPE, Key::Escape}, {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},   {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},     {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},       {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete}, {SDLK_TAB, Key::Tab},
    {SDLK_p, Key::P},
};

}  // namespace

// SDL reports the first finger as the mouse's left button.
std::optional<Input::Event> TranslateEvent(const SDL_Event& event, const Affine& toScreen) {
    // Half a point is added to aim at the middle of the point, not its corner: at two pixels to a
    // point, x = 3 covers pixels 6 to 8 and gives 7.
    const auto centreOfPoint = [&](int x, int y) { return toScreen(Vec2(x, y) + 0.5f); };
    switch (event.type) {
        case SDL_MOUSEMOTION: return Input::PointerMove{centreOfPoint(event.motion.x, event.motion.y)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            return Input::PointerButton{centreOfPoint(event.button.x, event.button.y),
                                        event.type == SDL_MOUSEBUTTONDOWN};
        case SDL_MOUSEWHEEL: return Input::Wheel{{event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_TEXTINPUT: return Input::Typed{event.text.text};
        case SDL_TEXTEDITING: return Input::Composing{event.edit.text};
        case SDL_TEXTEDITING_EXT: {
            // The text of the extended event lies on SDL's heap and belongs to the receiver, so it
            // is freed here on return, after the result has been built from it.
            const std::unique_ptr<char, decltype(&SDL_free)> text(event.editExt.text, SDL_free);
            return Input::Composing{text.get()};
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A with Ctrl held selects all; its release lets go of that, whether or not Ctrl is still held.
            if (event.key.keysym.sym == SDLK_a && (event.type == SDL_KEYUP || (event.key.keysym.mod & KMOD_CTRL))) {
                return Input::KeyChange{Key::SelectAll, event.type == SDL_KEYDOWN};
            }
            // Several keycodes may share a Key, as both Enter keys do. A keycode without an entry
            // gives no event.
            for (const auto& [code, key] : keys) {
                if (code == event.key.keysym.sym) return Input::KeyChange{key, event.type == SDL_KEYDOWN};
            }
            break;
        default: break;
    }
    return std::nullopt;
}

}  // namespace hx
