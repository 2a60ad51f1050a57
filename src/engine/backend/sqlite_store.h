#pragma once

#include <filesystem>
#include <memory>

#include "engine/device/settings_store.h"

namespace hx {

// The settings in an SQLite file. It always opens: a damaged file is moved aside, and while the file cannot be
// written the values live in memory.
std::shared_ptr<SettingsStore> OpenSqliteStore(std::filesystem::path file);

// A store that lasts as long as its handle.
inline std::shared_ptr<SettingsStore> OpenMemoryStore() { return OpenSqliteStore(":memory:"); }

}  // namespace hx
