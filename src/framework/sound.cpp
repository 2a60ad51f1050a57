/*
 * Turns a sound, or a series and an index, into a clip and passes it to the audio manager as an
 * effect or a voice. In a scene without an audio manager a call plays nothing and only logs the
 * warning of Instance().
 */
#include "framework/sound.h"

#include "framework/audio_manager.h"

namespace hx {

void AudioManagerExtensions::PlayOneShot(Sound sound) {
    if (const auto audio = AudioManager::Instance()) audio->PlayOneShotSafe(audio->GetRandom(sound));
}

void AudioManagerExtensions::PlayOneShot(Sound series, int index) {
    if (const auto audio = AudioManager::Instance()) audio->PlayOneShotSafe(audio->Clip(series, index));
}

void AudioManagerExtensions::PlayOneShotVoice(Sound sound) {
    if (const auto audio = AudioManager::Instance()) audio->PlayOneShotVoiceSafe(audio->GetRandom(sound));
}

void AudioManagerExtensions::PlayOneShotVoice(Sound series, int index) {
    if (const auto audio = AudioManager::Instance()) audio->PlayOneShotVoiceSafe(audio->Clip(series, index));
}

}  // namespace hx
