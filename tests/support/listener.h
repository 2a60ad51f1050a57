#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/device/audio_device.h"

namespace hx {

// A sound device that plays nothing and notes the name of every sound that it is asked to start. A looping sound is
// music: it is noted as "+" and its name when it starts, and as "-" and its name when it is stopped.
class Listener : public AudioDevice {
public:
    std::vector<std::string> heard;

    static bool IsMusic(const std::string& note) { return note.starts_with('+') || note.starts_with('-'); }

    int Start(const std::filesystem::path& file, const Manner& manner) override {
        // A baked file is named after its sound and a hash.
        const std::string stem = file.stem();
        const std::string name = stem.substr(0, stem.rfind('-'));
        heard.push_back(manner.loops ? "+" + name : name);
        if (manner.loops) music[voices + 1] = name;
        return ++voices;
    }
    void Adjust(int, const Manner&) override {}
    void Stop(int voice) override {
        if (const auto found = music.find(voice); found != music.end()) heard.push_back("-" + found->second);
        music.erase(voice);
    }

private:
    // The music that is playing, by the number of its voice.
    std::map<int, std::string> music;
    int voices = 0;
};

}  // namespace hx
