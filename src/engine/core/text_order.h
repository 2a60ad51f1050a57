#pragma once

#include <string>
#include <string_view>

namespace hx {

// Bytes that compare as the UTF-8 texts would in a dictionary: "a" before "B", and "_" before both.
std::string TextSortKey(std::string_view text);

}  // namespace hx
