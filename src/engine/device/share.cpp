#include "engine/device/share.h"

#include "engine/core/guarded.h"
#include "engine/core/log.h"
#include "engine/engine.h"

namespace hx {
namespace {

void Open(const std::string& target) {
    if (const auto& desktop = Engine::Current().setup.desktop) desktop->Open(target);
}

}  // namespace

void CaptureScreen(const std::filesystem::path& file) {
    Log::Info("capture the screen: {0}", file.string());
    if (const auto& desktop = Engine::Current().setup.desktop) Guarded(nullptr, [&] { desktop->CaptureScreen(file); });
}

void OpenUrl(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://"))
        return Log::Warning("not a web address: \"{0}\"", url);
    Log::Info("open {0}", url);
    Open(url);
}

void Share(const std::string& text, const std::string& url, const std::filesystem::path& picture) {
    Log::Info("share: {0} {1} {2}", text, url, picture.string());
    Open(std::filesystem::absolute(picture));
}

}  // namespace hx
