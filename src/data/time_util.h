#pragma once

#include <cstdint>
#include <string>

namespace hx {

// A length of clock time, in the clock's ticks.
using TimeSpan = int64_t;

namespace TimeUtil {
// A countdown: "4:05", "1:02:03", "26:00:00".
std::string TimeSpanToStringSec(TimeSpan ts);
}  // namespace TimeUtil

}  // namespace hx
