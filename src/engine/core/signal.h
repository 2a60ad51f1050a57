#pragma once

#include <functional>
#include <vector>

#include "engine/scene/entity.h"

namespace hx {

// An event that others listen to. A listener ends with its owner.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    // Wires a template: this listener stays when the others are cleared.
    void Bind(Handler handler) { listeners.push_back({{}, true, std::move(handler)}); }
    void Listen(const Entity& owner, Handler handler) {
        listeners.push_back({owner.life(), false, std::move(handler)});
    }
    void Remove(const Entity& owner) {
        std::erase_if(listeners, [&](const Listener& l) { return l.owner == owner.life(); });
    }
    // Removes every listener but the bound ones.
    void Clear() {
        std::erase_if(listeners, [](const Listener& l) { return !l.isBound; });
    }
    // Makes this the one listener besides the bound ones.
    void Replace(const Entity& owner, Handler handler) {
        Clear();
        Listen(owner, std::move(handler));
    }

    void operator()(Args... args) {
        std::erase_if(listeners, [](const Listener& l) { return !l.IsLive(); });
        // A handler may change the list, so go through a copy.
        for (const Listener& listener : std::vector(listeners)) {
            if (listener.IsLive()) listener.handler(args...);
        }
    }

private:
    struct Listener {
        Life owner;
        bool isBound;
        Handler handler;
        bool IsLive() const { return isBound || bool(owner); }
    };
    std::vector<Listener> listeners;
};

}  // namespace hx
