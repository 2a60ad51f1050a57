#pragma once

#include <string>

namespace hx {

// What the game may tell about itself and its machine. The language and the data folder are in EngineSetup.
struct DeviceInfo {
    static const DeviceInfo& Current();

    std::string appVersion = "unknown";
    std::string operatingSystem = "unknown";
    std::string deviceModel = "unknown";
    std::string deviceName = "unknown";
    std::string graphicsDeviceName = "unknown";
    std::string graphicsDeviceVendor = "unknown";
    std::string processorType = "unknown";
    // In megabytes, or zero when the machine does not say.
    int graphicsMemorySize = 0;
    int systemMemorySize = 0;
};

}  // namespace hx
