#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/audio_source.h"
#include "framework/singleton_behaviour.h"
#include "framework/sound.h"

namespace hx {

// Plays the music, jingles, sound effects and voices under the player's two switches. It outlives reloads.
class AudioManager : public SingletonBehaviour<AudioManager> {
public:
    // One clip for a single sound and several for a series. A sound without any is silent.
    using ClipTable = std::map<Sound, std::vector<AudioClip>>;
    static ClipTable BakedClips();

    ClipTable clips;
    bool 成功ジングル_ループする = false;
    bool 失敗ジングル_ループする = false;
    bool クリアボーナスジングル_ループする = false;
    // Jingles are played as music, on its source and under its switch.
    bool JingleはBGMとみなす = false;
    Ref<AudioSource> audioSourceBGM, audioSourceSEJingle, audioSourceVoice, audioSourceUnitMatch, audioSourceUnitAppear;

    // An index beyond a series gives its last clip.
    AudioClip Clip(Sound sound, int index = 0) const;
    AudioClip GetRandom(Sound series) const;

    // Another clip stops the music; PlayBGM then starts it.
    void ChangeBGM(const AudioClip& bgm, bool loop, float pitch);
    void ChangeBGM_Game();
    void ChangeBGM_Title();
    void ChangeBGM_Megami();
    void PlayBGM();
    void StopBGM();
    void PlayJingle(bool success, bool failure, bool clearBonus);
    void StopJingle();

    bool IsMusic() const { return isMusic; }
    bool IsSe() const { return isSe; }
    void ToggleMusic(bool toggle);
    void ToggleSe(bool toggle);
    void LoadData();
    // Writes the switches into the player's data, and with `force` saves that.
    void SaveData(bool force) const;

    void SetMusicVolume(float volume) const;
    void SetSoundVolume(float volume) const;
    void SetVoiceVolume(float volume) const;

    void PlayOneShotSafe(const AudioClip& clip) { PlayOncePerFrame(audioSourceSEJingle, clip); }
    void PlayOneShotVoiceSafe(const AudioClip& clip) { PlayOncePerFrame(audioSourceVoice, clip); }

    // Plays the single sound of that name; any other name plays nothing.
    static void PlayOneShot(std::string_view クリップ);
    static void PlayClick();
    static void PlayUnitMatch(int chain);
    static void PlayUnitAppear();

private:
    void OnCreate() override { ClaimPersistentInstance(); }
    void OnStart() override { LoadData(); }
    void OnDestroy() override;

    void FollowMusicSwitch() const;
    void PlayOncePerFrame(const Ref<AudioSource>& source, const AudioClip& clip);
    void Restart(const Ref<AudioSource>& source, const AudioClip& clip) const;

    bool isMusic = true;
    bool isSe = true;
    // The frame in which each clip was last started.
    std::map<std::string, int> oneShotManager;
};

}  // namespace hx
