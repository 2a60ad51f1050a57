/*
 * Small helpers that split, parse and measure text.
 */
#include "framework/text_util.h"

#include <algorithm>

#include "engine/core/text_scan.h"

namespace hx {

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starting with one empty piece makes empty text give one piece, and "a,,b" split at the comma
    // give "a", "" and "b".
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

// A leading minus is refused before parsing, so even "-0" gives no value.
std::optional<int> ParseDigits(std::string_view text) {
    return text.starts_with('-') ? std::nullopt : ParseNumber<int>(text);
}

int CountCharacters(std::string_view text) { return int(std::ranges::count_if(text, StartsCharacter)); }

}  // namespace hx
