#pragma once

#include <filesystem>
#include <string_view>

namespace hx {

std::string_view ProgramVersion();

// The folder that holds the running program.
std::filesystem::path ProgramFolder();

// The folder of data/, levels/, text/ and the baked art/ and sound/: beside the program in a build folder, under
// share/ once installed.
const std::filesystem::path& AssetFolder();

}  // namespace hx
