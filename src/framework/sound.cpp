#include "framework/sound.h"

#include "framework/audio_manager.h"

namespace hx {

void PlayOneShot(Sound sound) {
    if (const auto audio = AudioManager::Instance()) audio->PlayOneShotSafe(audio->GetRandom(sound));
}

void PlayOneShot(Sound series, int index) {
    if (const auto audio = AudioManager::Instance()) audio->PlayOneShotSafe(audio->Clip(series, index));
}

void PlayOneShotVoice(Sound sound) {
    if (const auto audio = AudioManager::Instance()) audio->PlayOneShotVoiceSafe(audio->GetRandom(sound));
}

void PlayOneShotVoice(Sound series, int index) {
    if (const auto audio = AudioManager::Instance()) audio->PlayOneShotVoiceSafe(audio->Clip(series, index));
}

}  // namespace hx
