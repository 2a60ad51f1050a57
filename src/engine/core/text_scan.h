#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace hx {

// The value of a text that is one number and nothing else, if it fits the type. A whole number may name its base.
template <class T, class... Base>
std::optional<T> ParseNumber(std::string_view text, Base... base) {
    T value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value, base...);
    return error == std::errc{} && end == text.end() ? std::optional(value) : std::nullopt;
}

// Whether a byte of UTF-8 is the first of its character.
constexpr bool StartsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

}  // namespace hx
