#pragma once

#include <algorithm>
#include <cstdint>

namespace hx {

// A sum that stops at the ends of the 32-bit range.
constexpr int SaturatedSum(int64_t a, int64_t b) { return int(std::clamp<int64_t>(a + b, INT32_MIN, INT32_MAX)); }

}  // namespace hx
