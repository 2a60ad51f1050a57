/*
 * Formats a span as a countdown, dropping fractions of a second and showing the hours only from
 * 3600 seconds on.
 */
#include "data/time_util.h"

#include "engine/core/format.h"
#include "engine/core/time.h"

namespace hx {

std::string TimeUtil::TimeSpanToStringSec(TimeSpan ts) {
    const int64_t seconds = ts / Clock::ticksPerSecond;
    const int64_t hours = seconds / 3600;
    if (hours <= 0) return Format("{0}:{1:D2}", seconds / 60 % 60, seconds % 60);
    return Format("{0}:{1:D2}:{2:D2}", hours, seconds / 60 % 60, seconds % 60);
}

}  // namespace hx
