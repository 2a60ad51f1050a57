/*
 * Ties SDL's C objects to C++ lifetimes: a handle that SDL returns goes through Own, which either
 * throws SDL's error text or gives back an Owned that frees it with the matching SDL call.
 */
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace hx::sdl {

struct Release {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <class T>
using Owned = std::unique_ptr<T, Release>;

// Belongs directly after the failed call, since another SDL call in between may replace the text
// of SDL_GetError.
[[noreturn]] inline void Fail(const std::string& attempt) {
    throw std::runtime_error("cannot " + attempt + ": " + SDL_GetError());
}

// Takes over what SDL made, or throws its reason for making nothing.
template <class T>
Owned<T> Own(T* made, const std::string& attempt) {
    if (!made) Fail(attempt);
    return Owned<T>(made);
}

template <class Function>
Function* GlFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

}  // namespace hx::sdl
