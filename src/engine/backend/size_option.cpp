/*
 * Turns WIDTHxHEIGHT into a size in pixels, or throws an error that quotes the text and names the
 * accepted range.
 */
#include "engine/backend/size_option.h"

#include <stdexcept>

#include "engine/core/format.h"
#include "engine/core/text_scan.h"

namespace hx {

glm::ivec2 ParseSizeOption(std::string_view text) {
    constexpr int longestSide = 8192;
    const auto side = [&](std::string_view digits) {
        // Text that is no number becomes 0 and so fails the same range check as a side that is too
        // small.
        const int pixels = ParseNumber<int>(digits).value_or(0);
        if (pixels < 1 || pixels > longestSide) {
            throw std::runtime_error(
                Format("--size: expected WIDTHxHEIGHT, each from 1 to {0}, not \"{1}\"", longestSide, text));
        }
        return pixels;
    };
    const size_t cross = text.find('x');
    return {side(text.substr(0, cross)), side(cross == std::string_view::npos ? "" : text.substr(cross + 1))};
}

}  // namespace hx
