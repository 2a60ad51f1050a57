#pragma once

#include <optional>
#include <string>
#include <string_view>

// GUIDs as canonical texts: lower-case hexadecimal digits in groups of 8-4-4-4-12.
namespace hx::Guid {

// A random one. It does not come from the game's dice, since two runs must never make the same.
std::string New();
// Also takes upper case, braces and the form without hyphens; nothing for a text that is no GUID.
std::optional<std::string> Canonical(std::string_view text);

}  // namespace hx::Guid
