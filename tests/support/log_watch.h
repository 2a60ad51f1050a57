#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace hx {

// Records the log, and fails the test for every error line that it has not taken by the end.
class LogWatch {
public:
    explicit LogWatch(Log::Level lowest = Log::Level::Info);
    ~LogWatch();

    // How many lines of any level hold the text.
    int Count(std::string_view text) const;
    // Excuses the error lines that hold the text, and tells how many there were.
    int TakeErrors(std::string_view text);

private:
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    Log::Listener listener;
};

}  // namespace hx
