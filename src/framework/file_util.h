#pragma once

#include <string>
#include <string_view>

namespace hx::Qento::FileUtil {

// The name of a copy: "Forest" gives "Forest (1)", and that gives "Forest (2)".
std::string GetDuplicatedName(std::string_view baseName);

}  // namespace hx::Qento::FileUtil
