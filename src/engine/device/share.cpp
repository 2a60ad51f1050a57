/*
 * Passes screen captures and shared pictures to the desktop, if the setup has one, and logs the
 * request either way.
 */
#include "engine/device/share.h"

#include "engine/core/guarded.h"
#include "engine/core/log.h"
#include "engine/engine.h"

namespace hx {

void CaptureScreen(const std::filesystem::path& file) {
    Log::Info("capture the screen: {0}", file.string());
    const auto& desktop = Engine::Current().setup.desktop;
    // The lambda copies `desktop` and `file`, since it may run after this call has returned.
    if (!desktop) return;
    // The frame's last steps still draw, the diagnostic overlay among them.
    Engine::Current().AtFrameEnd([desktop, file] { Guarded(nullptr, [&] { desktop->CaptureScreen(file); }); });
}

void Share(const std::string& text, const std::string& url, const std::filesystem::path& picture) {
    Log::Info("share: {0} {1} {2}", text, url, picture.string());
    // Open expects an absolute path.
    if (const auto& desktop = Engine::Current().setup.desktop) desktop->Open(std::filesystem::absolute(picture));
}

}  // namespace hx
