/*
 * Compares the particle count with the last one handled and plays one sound for the net change,
 * however many particles came or went.
 */
#include "framework/fireworks.h"

#include "engine/draw/particles.h"
#include "framework/audio_manager.h"

namespace hx {

void Fireworks::OnFrame() {
    const auto audio = AudioManager::Instance();
    if (!audio || !audio->IsSe()) return;
    const int count = object().Get<Particles>()->Count();
    if (count == pre) return;
    object().Get<AudioSource>()->PlayOneShot(audio->Clip(count > pre ? Sound::花火_打ち上げ時 : Sound::花火_破裂時));
    pre = count;
}

}  // namespace hx
