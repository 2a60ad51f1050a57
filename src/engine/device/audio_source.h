#pragma once

#include <string>
#include <vector>

#include "engine/device/audio_device.h"
#include "engine/scene/component.h"

namespace hx {

// A baked sound, by its name. An empty name is no sound.
struct AudioClip {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const AudioClip&) const = default;
    bool Exists() const;
    float Length() const;
};

// Plays one clip that can loop and be stopped, and any number of one-shots beside it. It keeps its own time, so it
// behaves the same without a sound card. Giving it another clip stops the old one; hiding it stops everything.
class AudioSource : public Component {
public:
    AudioClip clip;
    bool loop = false;
    float volume = 1;
    float pitch = 1;

    void Play();
    void Stop();
    bool IsPlaying() const;
    void PlayOneShot(const AudioClip& sound, float volumeScale = 1);

private:
    struct Voice {
        AudioClip clip;
        int number = 0;
        float volumeScale = 1;
        float played = 0;
        float length = 0;
    };

    void OnDisable() override;
    void OnFrameEnd() override;
    AudioDevice::Manner MannerOf(float volumeScale, bool loops) const;
    Voice Start(const AudioClip& sound, float volumeScale, bool loops) const;
    void Advance(Voice& voice, bool loops) const;
    static void End(Voice& voice);

    Voice main;
    std::vector<Voice> oneShots;
};

}  // namespace hx
