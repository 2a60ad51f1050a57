#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/device/audio_device.h"

namespace hx {

// A sound device that plays nothing and notes the name of every sound that it is asked to start.
class Listener : public AudioDevice {
public:
    std::vector<std::string> heard;

    int Start(const std::filesystem::path& file, const Manner&) override {
        // A baked file is named after its sound and a hash.
        const std::string stem = file.stem();
        heard.push_back(stem.substr(0, stem.rfind('-')));
        return int(heard.size());
    }
    void Adjust(int, const Manner&) override {}
    void Stop(int) override {}
};

}  // namespace hx
