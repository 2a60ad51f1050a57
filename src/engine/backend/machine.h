#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/device/device_info.h"

namespace hx {

class Desktop;
class Window;

// All but the graphics, which only a window knows.
DeviceInfo ReadDeviceInfo();

// The two-letter code of the user's language, from the locale's environment variables.
std::string UserLanguage();

// $XDG_DATA_HOME, or its default.
std::filesystem::path UserDataFolder();

// The window must outlive it.
std::shared_ptr<Desktop> OpenDesktop(Window& window);

}  // namespace hx
