#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace hx {

// A longer enumeration specialises this.
template <class E>
inline constexpr int highestNamedValue = 64;

namespace detail {

constexpr int lowestNamedValue = -1;
template <class E>
inline constexpr int namedValueCount = highestNamedValue<E> - lowestNamedValue + 1;

// The compiler spells a template argument out as "[value = hx::Block::Color::Red]", or as a cast when it has no name.
template <auto value>
consteval std::string_view Spelling() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    text.remove_prefix(text.find_last_of(" :)") + 1);
    return text[0] == '-' || (text[0] >= '0' && text[0] <= '9') ? std::string_view{} : text;
}

template <class E>
inline constexpr auto enumNames = []<int... i>(std::integer_sequence<int, i...>) {
    return std::array{Spelling<static_cast<E>(i + lowestNamedValue)>()...};
}(std::make_integer_sequence<int, namedValueCount<E>>{});

}  // namespace detail

// The name of a member of an `enum class` with a value from -1 to highestNamedValue; empty for any other value.
template <class E>
constexpr std::string_view EnumName(E value) {
    const long index = static_cast<long>(value) - detail::lowestNamedValue;
    return index >= 0 && index < detail::namedValueCount<E> ? detail::enumNames<E>[index] : std::string_view{};
}

// The named members in rising order.
template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (int i = 0; i < detail::namedValueCount<E>; ++i) {
        if (!detail::enumNames<E>[i].empty()) values.push_back(static_cast<E>(i + detail::lowestNamedValue));
    }
    return values;
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    for (int i = 0; i < detail::namedValueCount<E> && !name.empty(); ++i) {
        if (detail::enumNames<E>[i] == name) return static_cast<E>(i + detail::lowestNamedValue);
    }
    return std::nullopt;
}

}  // namespace hx
