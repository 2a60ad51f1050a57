#include "engine/device/audio_source.h"

#include "engine/device/installation.h"
#include "support/engine_test.h"

namespace hx {
namespace {

// A sound card that remembers how each voice is to sound, until it is stopped.
struct Speaker : AudioDevice {
    int Start(const std::filesystem::path& file, const Manner& manner) override {
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
        // Voices are numbered from 1 in the order in which they start; the tests look them up by
        // these numbers.
        voices[++started] = manner;
        return started;
    }
    void Adjust(int voice, const Manner& manner) override {
        // Without the check, the map would create an entry for a voice that has already been
        // stopped.
        if (voices.contains(voice)) voices[voice] = manner;
    }
    void Stop(int voice) override { voices.erase(voice); }

    std::map<int, Manner> voices;
    int started = 0;
};

class AudioSourceTest : public EngineTest {
protected:
    AudioSource& NewSource(std::shared_ptr<AudioDevice> device) {
        // The old engine is destroyed before the next is constructed, so that the two do not exist
        // side by side.
        engine.reset();
        engine = std::make_unique<Engine>(EngineSetup{.assetDir = AssetFolder(), .audio = std::move(device)});
        auto& source = engine->scene.Create("Source").Add<AudioSource>();
        source.clip = jingle;
        return source;
    }

    const AudioClip jingle{"成功ジングル"};
    const AudioClip click{"クリック音"};
    const std::shared_ptr<Speaker> speaker = std::make_shared<Speaker>();
};

TEST_F(AudioSourceTest, AClipLastsItsLengthOverItsPitchWithOrWithoutASoundCard) {
    // The null pointer stands for a machine without a sound card, on which clips must take just as
    // long.
    for (const auto& device : {speaker, std::shared_ptr<Speaker>()}) {
        for (const float pitch : {1.0f, 2.0f}) {
            auto& source = NewSource(device);
            source.pitch = pitch;
            source.Play();
            ASSERT_TRUE(StepUntil([&] { return !source.IsPlaying(); }, 30));
            // NewSource has made a fresh engine, so its time is the time played: at pitch 2, half
            // the clip's length.
            EXPECT_NEAR(engine->time, jingle.Length() / pitch, 0.02);
        }
    }
}

TEST_F(AudioSourceTest, ALoopOutlastsItsClipAndEndsWithTheRoundInWhichItIsSwitchedOff) {
    auto& source = NewSource(speaker);
    source.loop = true;
    source.Play();
    // Halfway through the third round. With the loop off, 0.4 more reaches 2.9 lengths, still
    // inside that round, and another 0.2 reaches 3.1, past its end.
    StepSeconds(2.5f * jingle.Length());
    EXPECT_TRUE(source.IsPlaying());

    source.loop = false;
    StepSeconds(0.4f * jingle.Length());
    EXPECT_TRUE(source.IsPlaying());
    StepSeconds(0.2f * jingle.Length());
    EXPECT_FALSE(source.IsPlaying());
    // The device was started once for all rounds, so looping is left to the voice.
    EXPECT_EQ(speaker->started, 1);
}

TEST_F(AudioSourceTest, TheVolumeReachesTheVoicesThatPlayAlready) {
    auto& source = NewSource(speaker);
    source.Play();
    source.PlayOneShot(jingle, 0.5f);
    source.volume = 0.5f;
    Step();
    EXPECT_EQ(speaker->voices.at(1).volume, 0.5f);
    // The one-shot's own 0.5 is multiplied by the source's new 0.5.
    EXPECT_EQ(speaker->voices.at(2).volume, 0.25f);
}

TEST_F(AudioSourceTest, AnotherClipEndsTheOldOneAndHidingOrDestroyingEndsAll) {
    auto& source = NewSource(speaker);
    source.Play();
    source.PlayOneShot(jingle);
    source.clip = click;
    Step();
    EXPECT_FALSE(source.IsPlaying());
    // The voice left over is the one-shot, which does not depend on the source's clip.
    EXPECT_EQ(speaker->voices.size(), 1U);

    source.object().SetActive(false);
    source.PlayOneShot(jingle);
    EXPECT_TRUE(speaker->voices.empty());

    source.object().SetActive(true);
    source.Play();
    source.object().DestroyNow();
    EXPECT_TRUE(speaker->voices.empty());
}

TEST_F(AudioSourceTest, AMissingSoundIsOnlyAWarning) {
    NewSource(speaker).PlayOneShot({"unheard"});
    Step();
    EXPECT_EQ(log.Count("there is no sound \"unheard\""), 1);
    EXPECT_EQ(speaker->started, 0);
}

}  // namespace
}  // namespace hx
