#pragma once

#include <SDL.h>

#include <optional>

#include "engine/device/input.h"

namespace hx {

// SDL's event as the engine knows it, if it does. `toScreen` maps the window's points to screen pixels.
std::optional<Input::Event> TranslateEvent(const SDL_Event& event, const Affine& toScreen);

}  // namespace hx
