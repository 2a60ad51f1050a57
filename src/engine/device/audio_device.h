#pragma once

#include <filesystem>

namespace hx {

// Makes sounds heard. Nothing flows back from it, so the game goes the same way without one.
class AudioDevice {
public:
    struct Manner {
        float volume = 1;
        float pitch = 1;
        bool loops = false;

        bool operator==(const Manner&) const = default;
    };

    virtual ~AudioDevice() = default;

    // Returns the number of the new voice. The other calls ignore a voice that has ended.
    virtual int Start(const std::filesystem::path& file, const Manner& manner) = 0;
    virtual void Adjust(int voice, const Manner& manner) = 0;
    virtual void Stop(int voice) = 0;
};

}  // namespace hx
