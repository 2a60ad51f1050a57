/*
 * Looks up baked sounds by name and runs the voices that play them, by frame time rather than by
 * asking the device. Start makes a voice and OnFrameEnd advances it by the clip's baked length,
 * while the device, if there is one, is told to start, adjust and stop. An empty clip marks a
 * voice as over, and the other methods rely on that.
 */
#include "engine/device/audio_source.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/device/baked_index.h"
#include "engine/device/installation.h"
#include "engine/engine.h"

namespace hx {
namespace {

struct BakedSound {
    std::filesystem::path file;
    float seconds = 0;
};

// The index is read on the first call and kept. If that read throws, the next call tries again.
// The map does not change afterwards, so the returned pointers stay valid.
const BakedSound* FindSound(const std::string& name) {
    static const auto sounds = [] {
        std::map<std::string, BakedSound> all;
        const std::filesystem::path folder = AssetFolder() / "sound";
        ReadBakedIndex(folder, [&](const nlohmann::json& index) {
            for (const auto& sound : index.items()) {
                all[sound.key()] = {folder / sound.value().at("file").get<std::string>(), sound.value().at("seconds")};
            }
        });
        return all;
    }();
    const auto found = sounds.find(name);
    return found == sounds.end() ? nullptr : &found->second;
}

AudioDevice* Device() { return Engine::Current().setup.audio.get(); }

}  // namespace

bool AudioClip::Exists() const { return FindSound(name) != nullptr; }

float AudioClip::Length() const {
    const BakedSound* sound = FindSound(name);
    return sound ? sound->seconds : 0;
}

void AudioSource::Play() {
    // The old voice must end first, because its number is lost once `main` is overwritten.
    End(main);
    main = Start(clip, 1, loop);
}

void AudioSource::Stop() {
    End(main);
    for (Voice& voice : std::exchange(oneShots, {})) End(voice);
}

// After `clip` is changed this is false at once, though the old voice sounds on until the frame's
// end.
bool AudioSource::IsPlaying() const { return main.clip && main.clip == clip; }

void AudioSource::PlayOneShot(const AudioClip& sound, float volumeScale) {
    if (sound) oneShots.push_back(Start(sound, volumeScale, false));
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnFrameEnd() {
    if (main.clip != clip) End(main);
    if (main.clip) Advance(main, loop);
    for (Voice& voice : oneShots) Advance(voice, false);
    // Advance empties the one-shots that are over; they are removed here, after the loop over
    // them.
    std::erase_if(oneShots, [](const Voice& voice) { return !voice.clip; });
}

// Only the source's own volume is clamped. A volume of 1 with a scale of 2 reaches the device as
// 2.
AudioDevice::Manner AudioSource::MannerOf(float volumeScale, bool loops) const {
    return {std::clamp(volume, 0.0f, 1.0f) * volumeScale, pitch, loops};
}

// An unknown sound still gives a voice, with length 0, which ends at the next Advance unless it
// loops.
AudioSource::Voice AudioSource::Start(const AudioClip& sound, float volumeScale, bool loops) const {
    if (!sound || !IsEnabled() || !object().IsActive()) return {};
    Voice voice{.clip = sound, .volumeScale = volumeScale, .length = sound.Length()};
    if (const BakedSound* baked = FindSound(sound.name); !baked) {
        Log::Warning("there is no sound \"{0}\"", sound.name);
    } else if (AudioDevice* device = Device()) {
        voice.number = device->Start(baked->file, MannerOf(volumeScale, loops));
    }
    return voice;
}

void AudioSource::Advance(Voice& voice, bool loops) const {
    if (AudioDevice* device = Device()) device->Adjust(voice.number, MannerOf(voice.volumeScale, loops));
    // Pitch also sets the speed: 3 seconds at pitch 1.5 are over after 2.
    voice.played += Time::Delta() * pitch;
    if (voice.played < voice.length) return;
    // The device lags a little behind, and is left to finish by itself.
    if (loops) {
        // Keeps the overshoot, so that loops do not drift: 2.1 played of 2 goes on from 0.1.
        voice.played -= voice.length;
    } else {
        voice = {};
    }
}

void AudioSource::End(Voice& voice) {
    // An empty voice holds only the default number, so the device is not asked to stop it.
    if (AudioDevice* device = Device(); device && voice.clip) device->Stop(voice.number);
    voice = {};
}

}  // namespace hx
