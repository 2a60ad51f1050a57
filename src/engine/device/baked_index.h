#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json_fwd.hpp>

namespace hx {

// Hands the index of a folder of baked assets to `read`. Whatever fails is thrown with the file's name.
void ReadBakedIndex(const std::filesystem::path& folder, const std::function<void(const nlohmann::json&)>& read);

}  // namespace hx
