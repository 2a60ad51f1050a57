#pragma once

#include <filesystem>
#include <string>

namespace hx {

// What lies around the game's window. A game that is given none only logs what it would have asked for.
class Desktop {
public:
    virtual ~Desktop() = default;

    virtual void CaptureScreen(const std::filesystem::path& file) = 0;
    // Hands an absolute path to the user's own program for it.
    virtual void Open(const std::string& target) = 0;
};

// Writes the screen into a PNG file as the running frame leaves it, or at once between frames. A failure is logged.
void CaptureScreen(const std::filesystem::path& file);

// A desktop has no share sheet, so the picture is opened for the user to pass on.
void Share(const std::string& text, const std::string& url, const std::filesystem::path& picture);

}  // namespace hx
