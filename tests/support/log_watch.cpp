#include "support/log_watch.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace hx {
namespace {

auto Holds(std::string_view text) {
    return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

}  // namespace

LogWatch::LogWatch(Log::Level lowest)
    : listener(lowest, [this](Log::Level level, std::string_view line) {
          lines.emplace_back(line);
          if (level == Log::Level::Error) errors.emplace_back(line);
      }) {}

LogWatch::~LogWatch() {
    // A fault in a frame step repeats in every frame; the first few lines tell it.
    constexpr size_t mostShown = 5;
    for (size_t i = 0; i < std::min(errors.size(), mostShown); ++i) ADD_FAILURE() << "error in the log: " << errors[i];
}

int LogWatch::Count(std::string_view text) const { return int(std::ranges::count_if(lines, Holds(text))); }

int LogWatch::TakeErrors(std::string_view text) { return int(std::erase_if(errors, Holds(text))); }

}  // namespace hx
