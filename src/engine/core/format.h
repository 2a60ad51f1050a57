#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"

namespace hx {

// One value for a placeholder: a number, a truth value, a text, a vector, an enumeration (by name), an optional (empty
// when absent) or anything that has ToString().
class FormatArg {
public:
    template <class T>
    FormatArg(const T& v) {
        if constexpr (std::same_as<T, bool> || std::same_as<T, float> || std::same_as<T, double> ||
                      std::same_as<T, Vec2>) {
            value = v;
        } else if constexpr (std::same_as<T, char>) {
            value = std::string(1, v);
        } else if constexpr (std::integral<T>) {
            value = Integer{static_cast<int64_t>(v), sizeof(T)};
        } else if constexpr (std::is_enum_v<T>) {
            value = EnumName(v);
            if (EnumName(v).empty()) value = Integer{static_cast<int64_t>(v), sizeof(T)};
        } else if constexpr (std::convertible_to<const T&, std::string_view>) {
            value = std::string_view(v);
        } else {
            value = std::string(v.ToString());
        }
    }
    template <class T>
    FormatArg(const std::optional<T>& v) : FormatArg(v ? FormatArg(*v) : FormatArg("")) {}

    std::string Text(std::string_view style) const;

private:
    struct Integer {
        int64_t value;
        int bytes;
    };
    std::variant<std::string_view, std::string, bool, Integer, float, double, Vec2> value;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args);

// Fills numbered placeholders: "{0}", "{0,4}", "{0:00.0}", "{1:D2}", "{0:#,0}", "{0:F2}", "{3:x}". "{{" and "}}" are
// braces. A placeholder without a value stays as it is.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatList(pattern, {FormatArg(args)...});
}

}  // namespace hx
