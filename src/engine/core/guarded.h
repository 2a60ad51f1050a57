#pragma once

#include <exception>

namespace hx {

class Entity;

void LogFailure(const Entity* culprit, const std::exception& failure);

// Runs one step of a frame. A failure is logged under the culprit's name, and the frame goes on.
template <class Step>
bool Guarded(const Entity* culprit, Step&& step) {
    try {
        step();
        return true;
    } catch (const std::exception& failure) {
        LogFailure(culprit, failure);
        return false;
    }
}

}  // namespace hx
