/*
 * Gathers facts about the computer and its user from uname, system files, SDL, GLib and the
 * environment, and gives access to the desktop through SDL. A source that cannot be read leaves
 * its field of the device as it was.
 */
#include "engine/backend/machine.h"

#include <SDL.h>
#include <glib.h>
#include <sys/utsname.h>

#include <fstream>

#include "engine/backend/window.h"
#include "engine/core/log.h"
#include "engine/device/installation.h"
#include "engine/device/share.h"

namespace hx {
namespace {

// Leaves the field alone when no line of the file starts with the label.
void ReadLabelled(const char* file, std::string_view label, std::string& field) {
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
        // Starting past the label also skips the separator: "model name\t: X" gives "X". A line
        // shorter than the label, or with nothing after it, finds no start and is passed over.
        const size_t start = line.find_first_not_of(" \t:", label.size());
        if (!line.starts_with(label) || start == std::string::npos) continue;
        field = line.substr(start);
        return;
    }
}

class SdlDesktop : public Desktop {
public:
    explicit SdlDesktop(Window& window) : window(window) {}

    void CaptureScreen(const std::filesystem::path& file) override { window.Capture().WritePng(file); }

    // SDL starts xdg-open itself, without a shell.
    void Open(const std::string& target) override {
        if (SDL_OpenURL(target.c_str()) != 0) Log::Warning("cannot open {0}: {1}", target, SDL_GetError());
    }

private:
    Window& window;
};

}  // namespace

DeviceInfo ReadDeviceInfo() {
    DeviceInfo device{.appVersion = std::string(ProgramVersion()), .systemMemorySize = SDL_GetSystemRAM()};
    if (utsname system; uname(&system) == 0) {
        device.operatingSystem = Format("{0} {1} {2}", system.sysname, system.release, system.machine);
        device.deviceName = system.nodename;
    }
    // Every line starts with an empty label, so the first line with any content is taken.
    ReadLabelled("/sys/class/dmi/id/product_name", "", device.deviceModel);
    ReadLabelled("/proc/cpuinfo", "model name", device.processorType);
    return device;
}

std::string UserLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable that is not empty decides: de_DE.UTF-8 gives "de", while C and POSIX,
        // being capitals, give "en".
        if (value && *value) return g_ascii_islower(*value) ? std::string(value).substr(0, 2) : "en";
    }
    return "en";
}

std::filesystem::path UserDataFolder() { return g_get_user_data_dir(); }

std::shared_ptr<Desktop> OpenDesktop(Window& window) { return std::make_shared<SdlDesktop>(window); }

}  // namespace hx
