#pragma once

#include <functional>
#include <string_view>

#include "engine/core/format.h"

// The diagnostic log. A line without arguments is written as it stands, braces and all.
namespace hx::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view line)>;

// Receives the lines of at least the given level for as long as it lives.
class Listener {
public:
    Listener(Level lowest, Sink sink);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    const Level lowest;
    const Sink sink;
};

bool IsHeard(Level level);
void Write(Level level, std::string_view line);

template <class First, class... Rest>
void Write(Level level, std::string_view pattern, const First& first, const Rest&... rest) {
    if (IsHeard(level)) Write(level, Format(pattern, first, rest...));
}

template <class... Args>
void Info(std::string_view pattern, const Args&... args) {
    Write(Level::Info, pattern, args...);
}
template <class... Args>
void Warning(std::string_view pattern, const Args&... args) {
    Write(Level::Warning, pattern, args...);
}
template <class... Args>
void Error(std::string_view pattern, const Args&... args) {
    Write(Level::Error, pattern, args...);
}

}  // namespace hx::Log
