/*
 * Checks which sounds the audio manager really starts, in which order and how often. The fixture
 * loads the services into an engine whose audio output is a listener that notes names; tests play
 * something and compare what Heard returns. A plain name is a sound, while plus and minus mark
 * music that starts and stops.
 */
#include <gmock/gmock.h>

#include "content/services.h"
#include "engine/anim/animator.h"
#include "engine/device/installation.h"
#include "engine/engine.h"
#include "engine/scene/template.h"
#include "framework/animator_audio_clip.h"
#include "framework/audio_manager.h"
#include "support/listener.h"
#include "support/log_watch.h"

namespace hx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Audio : public testing::Test {
protected:
    Audio() {
        engine.scene.Load(BuildServices);
        engine.Step();
    }

    static AudioManager& audio() { return *AudioManager::Instance(); }
    // Empties the list as it returns it, so each call covers only what came since the last one. A
    // test may call it just to drop earlier sounds.
    std::vector<std::string> Heard() { return std::exchange(listener->heard, {}); }

    LogWatch log;
    // Must be declared before engine: members are initialised in order, and the engine's options
    // take this pointer.
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
    Engine engine{{.assetDir = AssetFolder(), .audio = listener}};
};

TEST_F(Audio, EverySoundIsBaked) {
    for (const Sound sound : EnumValues<Sound>()) EXPECT_TRUE(audio().Clip(sound)) << EnumName(sound);
}

TEST_F(Audio, ASoundStartsOnceAFrameOnWhicheverSource) {
    // The same sound asked for as voice and as effect is heard once within a frame. The second
    // round shows that it may start again after a step. The last two names are expected to stay
    // silent.
    for (int frame = 0; frame < 2; ++frame, engine.Step()) {
        PlayOneShotVoice(Sound::決定音);
        PlayOneShot(Sound::決定音);
        AudioManager::PlayOneShot("コイン獲得");
        AudioManager::PlayOneShot("カウントダウン音");
        AudioManager::PlayOneShot("成功ジングル_ループする");
        EXPECT_THAT(Heard(), ElementsAre("決定音", "コイン獲得"));
    }
}

TEST_F(Audio, ALongChainKeepsToTheLastMatchSound) {
    AudioManager::PlayUnitMatch(0);
    // 99 lies beyond the list of clips and must end at its last one.
    AudioManager::PlayUnitMatch(99);
    EXPECT_THAT(Heard(), ElementsAre("ユニットマッチ音s_1", audio().clips[Sound::ユニットマッチ音s].back().name));
}

TEST_F(Audio, TheMusicPlaysOnThroughAReloadAndFollowsItsSwitch) {
    for (int load = 0; load < 2; ++load) {
        audio().ChangeBGM_Game();
        audio().PlayBGM();
        engine.scene.Reload();
        engine.Step();
    }
    // Two rounds of choosing and playing the same music, with a reload after each, give a single
    // start and no stop.
    EXPECT_THAT(Heard(), ElementsAre("+gameBgm"));
    audio().ToggleMusic(false);
    EXPECT_FALSE(audio().audioSourceBGM->IsPlaying());
    audio().ToggleMusic(true);
    EXPECT_THAT(Heard(), ElementsAre("-gameBgm", "+gameBgm"));
}

TEST_F(Audio, AJingleStopsTheMusicUnlessSoundsAreOff) {
    audio().ChangeBGM_Title();
    audio().PlayBGM();
    Heard();
    audio().ToggleSe(false);
    // With sounds off, the jingle must leave the music alone too, or there would be silence.
    audio().PlayJingle(false, true, false);
    AudioManager::PlayClick();
    AudioManager::PlayUnitAppear();
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_TRUE(audio().audioSourceBGM->IsPlaying());

    audio().ToggleSe(true);
    audio().PlayJingle(false, true, false);
    // The music stops before the jingle starts.
    EXPECT_THAT(Heard(), ElementsAre("-titleBgm", "失敗ジングル"));
    EXPECT_FALSE(audio().audioSourceBGM->IsPlaying());
}

TEST_F(Audio, TheSoundsOfAStatePlayOnceAVisitHoweverOftenItLoops) {
    const auto build = [](Node root) {
        // The times count from the start of the visit and not of a loop: both lie beyond the
        // state's 0.3 seconds. They are listed out of order but heard by time, 0.5 before 1.5.
        const AnimatorAudioClip sounds{Sound::決定音, {{Sound::ヒント音, 1.5f}, {Sound::カウント音, 0.5f}}};
        sounds.AttachTo(root.Add<Animator>().State("Spin", 0.3f).Loop()).On("TrgIn", "Spin");
    };
    auto& animator = Spawn<Animator>({"Spinner", build});
    for (int visit = 0; visit < 2; ++visit) {
        for (int frame = 0; frame < 90; ++frame) engine.Step();
        EXPECT_THAT(Heard(), ElementsAre("決定音", "カウント音", "ヒント音"));
        // Spin leads back to itself on this trigger, which counts as a new visit, so all three
        // sounds play again.
        animator.SetTrigger("TrgIn");
    }
}

}  // namespace
}  // namespace hx
