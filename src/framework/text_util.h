#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hx {

// The pieces between the separators, empty ones included; always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
// The value of a text that is nothing but decimal digits, if it fits an int.
std::optional<int> ParseDigits(std::string_view text);

// How many characters a UTF-8 text has.
int CountCharacters(std::string_view text);

}  // namespace hx
