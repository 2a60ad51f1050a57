/*
 * Turns a pattern with numbered placeholders and a list of values into one text. FormatList walks
 * the pattern and hands what stands between two braces to Filled, which picks the value, lets
 * FormatArg::Text write it in the wanted style and pads the result. Numbers with a style go on to
 * Styled, which takes its digit counts from DigitsOf, or to Hexadecimal. An index that cannot be
 * used leaves the placeholder unfilled, while a bad width or precision falls back to a default.
 */
#include "engine/core/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/text_scan.h"

namespace hx {
namespace {

// Widths and precisions come from text tables too; no line needs more than this.
constexpr int widestField = 99;

// Empty text, trailing characters and values beyond the limit on either side give nothing, so
// callers choose their own default.
std::optional<int> SmallNumber(std::string_view text) {
    const auto value = ParseNumber<int>(text);
    return value && *value >= -widestField && *value <= widestField ? value : std::nullopt;
}

struct Digits {
    size_t leastWhole = 1;
    int leastFraction = 0;
    int mostFraction = 0;
    bool isGrouped = false;
};

// Reads a standard style ("D2", "F1", "N0") or a picture of the digits ("00.0", "#,0").
Digits DigitsOf(std::string_view style) {
    // Needs a style of at least one character; Text deals with the empty one before it gets here.
    const auto count = SmallNumber(style.substr(1));
    const int precision = std::abs(count.value_or(2));
    switch (style[0]) {
        case 'D':
        case 'd': return {.leastWhole = size_t(std::abs(count.value_or(1)))};
        case 'F':
        case 'f': return {1, precision, precision, false};
        case 'N':
        case 'n': return {1, precision, precision, true};
        default: break;
    }
    const std::string_view whole = style.substr(0, style.find('.'));
    // Without a point, whole is the entire style, and the min keeps substr from starting past the
    // end. "00.0" gives 2 whole digits and 1 fraction digit; "0.##" gives at most 2 fraction
    // digits and at least none.
    const std::string_view fraction = style.substr(std::min(style.size(), whole.size() + 1));
    return {size_t(std::ranges::count(whole, '0')), int(std::ranges::count(fraction, '0')), int(fraction.size()),
            whole.find(',') != std::string_view::npos};
}

std::string Styled(long double number, std::string_view style) {
    if (!std::isfinite(number)) return fmt::format("{}", number);
    const Digits digits = DigitsOf(style);
    // Works on one whole number that holds all the digits wanted, so rounding carries over the
    // point by itself. 7.25 as "00.0" becomes 72.5, rounds to 73, is padded to "073" and splits
    // into "07" and "3".
    const long double scaled = std::round(std::abs(number) * std::pow(10.0L, digits.mostFraction));
    // Zero starts without digits, so that a picture such as "#" shows nothing for it.
    std::string whole = scaled == 0 ? "" : fmt::format("{:.0f}", scaled);
    const size_t least = digits.leastWhole + digits.mostFraction;
    // The padding also guarantees that there are enough digits to cut the fraction off below.
    if (whole.size() < least) whole.insert(0, least - whole.size(), '0');

    std::string fraction = whole.substr(whole.size() - digits.mostFraction);
    whole.resize(whole.size() - digits.mostFraction);
    while (std::ssize(fraction) > digits.leastFraction && fraction.back() == '0') fraction.pop_back();
    // Goes from right to left, so an inserted comma does not shift the places still to come:
    // 1234567 becomes 1234,567 and then 1,234,567.
    for (auto at = std::ssize(whole) - 3; digits.isGrouped && at > 0; at -= 3) whole.insert(at, ",");
    // A number that rounds to zero loses its sign: -0.04 as "F1" is "0.0".
    return (number < 0 && scaled != 0 ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

std::string Hexadecimal(int64_t number, int bytes, std::string_view style) {
    // Cuts the sign extension back to the size of the original type, so a one-byte -1 is "ff" and
    // not sixteen digits. Eight bytes skip the mask, since shifting by 64 bits is undefined.
    const uint64_t bits = bytes < 8 ? uint64_t(number) & ((uint64_t{1} << 8 * bytes) - 1) : uint64_t(number);
    const int width = std::max(1, SmallNumber(style.substr(1)).value_or(1));
    return style[0] == 'x' ? fmt::format("{:0{}x}", bits, width) : fmt::format("{:0{}X}", bits, width);
}

// `field` is what stands between the braces: index[,width][:style].
std::optional<std::string> Filled(std::string_view field, std::initializer_list<FormatArg> args) {
    const std::string_view head = field.substr(0, field.find(':'));
    const std::string_view indexText = head.substr(0, head.find(','));
    const auto index = SmallNumber(indexText);
    if (!index || *index < 0 || *index >= std::ssize(args)) return std::nullopt;

    std::string text = std::data(args)[*index].Text(field.substr(std::min(field.size(), head.size() + 1)));
    // A missing or unreadable width counts as 0 and pads nothing.
    const int width = SmallNumber(head.substr(std::min(head.size(), indexText.size() + 1))).value_or(0);
    if (const auto lack = std::abs(width) - std::ssize(text); lack > 0) {
        // A positive width puts the spaces in front and a negative one behind: 7 becomes "   7"
        // with 4 and "7   " with -4.
        text.insert(width > 0 ? 0 : text.size(), lack, ' ');
    }
    return text;
}

}  // namespace

std::string FormatArg::Text(std::string_view style) const {
    return std::visit(
        [style]<class T>(const T& v) -> std::string {
            if constexpr (std::same_as<T, bool>) {
                return v ? "True" : "False";
            } else if constexpr (std::same_as<T, Vec2>) {
                return fmt::format("({:.1f}, {:.1f})", v.x, v.y);
            } else if constexpr (std::same_as<T, Integer>) {
                // Whole numbers without a style stay integers and never pass through floating
                // point.
                if (style.empty()) return std::to_string(v.value);
                if (style[0] == 'x' || style[0] == 'X') return Hexadecimal(v.value, v.bytes, style);
                return Styled(static_cast<long double>(v.value), style);
            } else if constexpr (std::floating_point<T>) {
                return style.empty() ? fmt::format("{}", v) : Styled(v, style);
            } else {
                return std::string(v);
            }
        },
        value);
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args) {
    std::string text;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const std::string_view rest = pattern.substr(at);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            // Skips the first brace of the pair; the second is the same character, so the append
            // below writes it once.
            ++at;
        } else if (const size_t end = rest[0] == '{' ? rest.find('}') : std::string_view::npos;
                   end != std::string_view::npos) {
            if (const auto filled = Filled(rest.substr(1, end - 1), args)) {
                text += *filled;
                // Moves to the closing brace, and the loop's own increment steps past it. If
                // nothing was filled, just the opening brace is copied and the scan goes on behind
                // it.
                at += end;
                continue;
            }
        }
        text += rest[0];
    }
    return text;
}

}  // namespace hx
