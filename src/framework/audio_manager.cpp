/*
 * Looks up clips by sound in one table and plays them on separate sources for music, jingles,
 * voices, matches and appearances. Music takes two steps: ChangeBGM stops the old clip and puts in
 * the new one, then PlayBGM or FollowMusicSwitch brings the source in line with the music switch.
 * Effects test the other switch just before they play, and the static calls find the instance
 * first and do nothing without one.
 */
#include "framework/audio_manager.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "framework/collections.h"

namespace hx {
namespace {

bool IsSeries(Sound sound) {
    using enum Sound;
    constexpr std::array series{ユニットマッチ音s,    カウントダウン音,
                                手数がなくなった音声, コンティニューしなかった音声,
                                シャッフル時音声,     カウントダウン音声};
    return Contains(series, sound);
}

}  // namespace

// The files of a series are numbered from 1 and the first gap ends it: with _1, _2 and _4 present,
// two clips are kept, at indexes 0 and 1. A sound without files gets no entry.
AudioManager::ClipTable AudioManager::BakedClips() {
    ClipTable table;
    for (const Sound sound : EnumValues<Sound>()) {
        if (IsSeries(sound)) {
            const auto member = [sound](int number) { return AudioClip{Format("{0}_{1}", sound, number)}; };
            for (int number = 1; member(number).Exists(); ++number) table[sound].push_back(member(number));
        } else if (const AudioClip clip{std::string(EnumName(sound))}; clip.Exists()) {
            table[sound] = {clip};
        }
    }
    return table;
}

AudioClip AudioManager::Clip(Sound sound, int index) const {
    const auto found = clips.find(sound);
    // An empty list must leave here, as the clamp below needs an upper bound of at least 0. With
    // three clips, index 7 becomes 2 and -1 becomes 0.
    if (found == clips.end() || found->second.empty()) return {};
    return found->second[std::clamp(index, 0, int(found->second.size()) - 1)];
}

AudioClip AudioManager::GetRandom(Sound series) const {
    const auto found = clips.find(series);
    return found == clips.end() ? AudioClip{} : Clip(series, Random::Looks().Range(0, int(found->second.size())));
}

void AudioManager::OnDestroy() {
    // StopBGM uses the source untested, so a source that is already gone has to be caught here.
    if (audioSourceBGM) StopBGM();
}

void AudioManager::ChangeBGM(const AudioClip& bgm, bool loop, float pitch) {
    // The clip that is already set plays on without a break; then `loop` is ignored and only the
    // pitch changes.
    if (audioSourceBGM->clip != bgm) {
        StopBGM();
        audioSourceBGM->clip = bgm;
        audioSourceBGM->loop = loop;
    }
    audioSourceBGM->pitch = pitch;
}

void AudioManager::ChangeBGM_Game() {
    Log::Info("ChangeBGM_Game");
    ChangeBGM(Clip(Sound::gameBgm), true, 1);
}

void AudioManager::ChangeBGM_Title() { ChangeBGM(Clip(Sound::titleBgm), true, 1); }

void AudioManager::ChangeBGM_Megami() {
    Log::Info("ChangeBGM_Megami");
    ChangeBGM(Clip(Sound::skillBgm), true, 1);
}

void AudioManager::PlayBGM() {
    // Music that is about to start here loops, whatever ChangeBGM was given. PlayJingle calls
    // FollowMusicSwitch directly, which keeps the jingle's own loop setting.
    if (isMusic && !audioSourceBGM->IsPlaying()) audioSourceBGM->loop = true;
    FollowMusicSwitch();
}

void AudioManager::StopBGM() {
    if (audioSourceBGM->IsPlaying()) audioSourceBGM->Stop();
}

void AudioManager::FollowMusicSwitch() const {
    // Nothing to do when the source already agrees with the switch, so music that is playing is
    // not started again.
    if (isMusic == audioSourceBGM->IsPlaying()) return;
    if (!isMusic) {
        audioSourceBGM->Stop();
    } else if (audioSourceBGM->clip) {
        audioSourceBGM->Play();
    }
}

void AudioManager::PlayJingle(bool success, bool failure, bool clearBonus) {
    // The first flag that is set wins, success before failure before bonus. With none set the clip
    // is empty.
    const auto [jingle, loops] = [&]() -> std::pair<AudioClip, bool> {
        if (success) return {Clip(Sound::成功ジングル), 成功ジングル_ループする};
        if (failure) return {Clip(Sound::失敗ジングル), 失敗ジングル_ループする};
        if (clearBonus) return {Clip(Sound::クリアボーナスジングル), クリアボーナスジングル_ループする};
        return {};
    }();

    if (JingleはBGMとみなす) {
        if (jingle) ChangeBGM(jingle, loops, 1);
        FollowMusicSwitch();
    } else if (isSe) {
        // The music stops even when there is no jingle to play. With effects off, it plays on. The
        // loop settings have no part in this branch.
        StopBGM();
        if (jingle) audioSourceSEJingle->PlayOneShot(jingle);
    }
}

void AudioManager::StopJingle() {
    if (JingleはBGMとみなす) {
        StopBGM();
    } else {
        audioSourceSEJingle->Stop();
    }
}

void AudioManager::ToggleMusic(bool toggle) {
    // The switch must change first, because PlayBGM reads it to decide between starting and
    // stopping.
    isMusic = toggle;
    PlayBGM();
    SaveData(false);
}

void AudioManager::ToggleSe(bool toggle) {
    isSe = toggle;
    SaveData(false);
}

void AudioManager::SetMusicVolume(float volume) const { audioSourceBGM->volume = volume; }

void AudioManager::SetSoundVolume(float volume) const {
    audioSourceSEJingle->volume = audioSourceUnitMatch->volume = audioSourceUnitAppear->volume = volume;
}

void AudioManager::SetVoiceVolume(float volume) const { audioSourceVoice->volume = volume; }

void AudioManager::PlayOncePerFrame(const Ref<AudioSource>& source, const AudioClip& clip) {
    if (!source || !isSe || !clip) return;
    // The exchange stores this frame and returns the one stored before, so two requests for a clip
    // in frame 120 sound once. The key is the clip's name alone, so the effect and voice sources
    // share the limit.
    if (std::exchange(oneShotManager[clip.name], Time::Frame()) != Time::Frame()) source->PlayOneShot(clip);
}

void AudioManager::Restart(const Ref<AudioSource>& source, const AudioClip& clip) const {
    if (!source || !isSe || !clip) return;
    // The source's own clip is replaced, so each source handles one such sound at a time.
    source->clip = clip;
    source->loop = false;
    source->Play();
}

void AudioManager::PlayOneShot(std::string_view クリップ) {
    // A series is refused because its name alone doesn't pick a clip. The `hx::` is needed, as the
    // member of the same name hides the free function.
    if (const auto sound = ParseEnum<Sound>(クリップ); sound && !IsSeries(*sound)) hx::PlayOneShot(*sound);
}

void AudioManager::PlayClick() {
    const auto audio = Instance();
    if (!audio || !audio->audioSourceSEJingle || !audio->isSe) return;
    if (const AudioClip click = audio->Clip(Sound::クリック音)) audio->audioSourceSEJingle->PlayOneShot(click);
}

void AudioManager::PlayUnitMatch(int chain) {
    const auto audio = Instance();
    if (!audio || !audio->isSe) return;
    // The chain counts from 0 and stays on the last clip: with 8 clips, chain 12 gives index 7. An
    // empty series gives -1, for which Clip returns an empty clip and Restart does nothing.
    const int index = std::min(chain, int(audio->clips[Sound::ユニットマッチ音s].size()) - 1);
    const AudioClip clip = audio->Clip(Sound::ユニットマッチ音s, index);
    Log::Info("PlayUnitMatch:{0}:{1}", index, clip.name);
    audio->Restart(audio->audioSourceUnitMatch, clip);
}

void AudioManager::PlayUnitAppear() {
    if (const auto audio = Instance()) audio->Restart(audio->audioSourceUnitAppear, audio->Clip(Sound::ユニット登場音));
}

}  // namespace hx
