/*
 * Carries the two switches between the audio manager and the player's data. Without player data,
 * loading leaves them as they are and saving does nothing.
 */
#include "data/player_data_manager.h"
#include "framework/audio_manager.h"

namespace hx {

void AudioManager::LoadData() {
    const auto player = PlayerDataManager::Instance();
    if (!player) return;
    isMusic = player->isMusic();
    isSe = player->isSound();
}

void AudioManager::SaveData(bool force) const {
    const auto player = PlayerDataManager::Instance();
    if (!player) return;
    player->isMusic(isMusic);
    player->isSound(isSe);
    if (force) PlayerDataManager::Save();
}

}  // namespace hx
