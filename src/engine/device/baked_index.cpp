/*
 * Opens a folder's index.json, parses it and passes it to the caller's function within the same
 * call.
 */
#include "engine/device/baked_index.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace hx {

void ReadBakedIndex(const std::filesystem::path& folder, const std::function<void(const nlohmann::json&)>& read) {
    const std::filesystem::path file = folder / "index.json";
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    try {
        read(nlohmann::json::parse(stream));
    } catch (const nlohmann::json::exception& error) {
        // Also catches JSON errors raised inside `read`, such as a missing key.
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

}  // namespace hx
