/*
 * Tells which version is running and where its assets lie.
 */
#include "engine/device/installation.h"

namespace hx {

namespace fs = std::filesystem;

std::string_view ProgramVersion() { return HEXFABLE_VERSION; }

fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

const fs::path& AssetFolder() {
    static const fs::path folder = [] {
        const fs::path beside = ProgramFolder() / "assets";
        // Without assets beside it, a program in /usr/bin reads /usr/share/hexfable. This is
        // looked up once.
        return fs::is_directory(beside) ? beside : ProgramFolder().parent_path() / "share/hexfable";
    }();
    return folder;
}

}  // namespace hx
