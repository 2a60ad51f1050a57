#pragma once

#include <cstdint>
#include <future>
#include <mutex>
#include <span>
#include <vector>

#include "engine/device/audio_device.h"

namespace hx {

// Adds up the voices that are playing. SDL's own channels cannot change their pitch. Mix runs on the audio thread.
class Mixer {
public:
    // Left and right in turn. A voice is silent until its samples have been decoded.
    using Samples = std::shared_future<std::vector<int16_t>>;

    int Start(Samples samples, const AudioDevice::Manner& manner);
    void Adjust(int voice, const AudioDevice::Manner& manner);
    void Stop(int voice);

    void Mix(std::span<int16_t> output);

private:
    struct Voice {
        int number = 0;
        Samples samples;
        AudioDevice::Manner manner;
        // Follows the manner's volume over one buffer, since a jump would click.
        float gain = 0;
        double position = 0;
        bool isStopped = false;

        // Returns false when the voice has ended.
        bool AddTo(std::span<float> sum);
    };

    std::mutex mutex;
    std::vector<Voice> voices;
    std::vector<float> sum;
    int lastNumber = 0;
};

}  // namespace hx
