#pragma once

#include <functional>
#include <memory>

namespace hx {

// Runs an action when the running engine is torn down, after its scene and in the reverse order of the requests.
void AtShutdown(std::function<void()> action);

// The one T of the running game, made on first use. Class-wide state lives here in place of plain statics, so that the
// next game in this process starts afresh.
template <class T>
T& Local() {
    static std::unique_ptr<T> instance;
    if (!instance) {
        instance = std::make_unique<T>();
        AtShutdown([] { instance.reset(); });
    }
    return *instance;
}

}  // namespace hx
