#include "engine/backend/size_option.h"

#include <charconv>
#include <stdexcept>

#include "engine/core/format.h"

namespace hx {

glm::ivec2 ParseSizeOption(std::string_view text) {
    constexpr int longestSide = 8192;
    const auto side = [&](std::string_view digits) {
        int pixels = 0;
        if (std::from_chars(digits.begin(), digits.end(), pixels).ptr != digits.end() || pixels < 1 ||
            pixels > longestSide) {
            throw std::runtime_error(
                Format("--size: expected WIDTHxHEIGHT, each from 1 to {0}, not \"{1}\"", longestSide, text));
        }
        return pixels;
    };
    const size_t cross = text.find('x');
    return {side(text.substr(0, cross)), side(cross == std::string_view::npos ? "" : text.substr(cross + 1))};
}

}  // namespace hx
