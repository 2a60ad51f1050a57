/*
 * Passes log lines to the listeners that currently exist, in the order they were made.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <vector>

#include "engine/core/guarded.h"
#include "engine/scene/entity.h"

namespace hx {
namespace Log {
namespace {

// Built on first use, so a listener made during static initialisation already finds the list.
std::vector<const Listener*>& Listeners() {
    static std::vector<const Listener*> listeners;
    return listeners;
}

}  // namespace

Listener::Listener(Level lowest, Sink sink) : lowest(lowest), sink(std::move(sink)) { Listeners().push_back(this); }

Listener::~Listener() { std::erase(Listeners(), this); }

bool IsHeard(Level level) {
    return std::ranges::any_of(Listeners(), [level](const Listener* listener) { return level >= listener->lowest; });
}

void Write(Level level, std::string_view line) {
    // Walks the list itself, so a sink must not create or destroy a listener.
    for (const Listener* listener : Listeners()) {
        if (level >= listener->lowest) listener->sink(level, line);
    }
}

}  // namespace Log

// A failure without a culprit is logged under "engine".
void LogFailure(const Entity* culprit, const std::exception& failure) {
    Log::Error("{0}: {1}", culprit ? culprit->ToString() : "engine", failure.what());
}

}  // namespace hx
