/*
 * Feeds short decoded sounds to the mixer and compares four stereo frames at a time, reading the
 * left channel, with sums worked out by hand.
 */
#include "engine/backend/mixer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace hx {
namespace {

using testing::ElementsAre;

// Doubles each value for left and right. The future is ready at once, so mixing has nothing to
// wait for.
Mixer::Samples Mono(std::initializer_list<int16_t> values) {
    std::vector<int16_t> stereo;
    for (const int16_t value : values) stereo.insert(stereo.end(), 2, value);
    std::promise<std::vector<int16_t>> decoded;
    decoded.set_value(stereo);
    return decoded.get_future();
}

std::vector<int> NextFour(Mixer& mixer) {
    std::array<int16_t, 8> output{};
    mixer.Mix(output);
    return {output[0], output[2], output[4], output[6]};
}

TEST(Mixer, VoicesAddUpAtTheirOwnPitchAndVolume) {
    Mixer mixer;
    mixer.Start(Mono({0, 100, 200}), {.pitch = 0.5f});
    mixer.Start(Mono({2000, 4000, 6000}), {.volume = 0.5f, .loops = true});
    // At half pitch the first voice gives 0, 50, 100, 150, 200, 200 and ends; the second repeats
    // 1000, 2000, 3000. The second frame is thus 50 + 2000.
    EXPECT_THAT(NextFour(mixer), ElementsAre(1000, 2050, 3100, 1150));
    EXPECT_THAT(NextFour(mixer), ElementsAre(2200, 3200, 1000, 2000));
}

TEST(Mixer, AStoppedVoiceFadesOutAndALoudSumDoesNotWrapRound) {
    Mixer mixer;
    const int voice = mixer.Start(Mono({400}), {.loops = true});
    mixer.Stop(voice);
    // The fade spans the four frames mixed: 4/4, 3/4, 2/4 and 1/4 of 400.
    EXPECT_THAT(NextFour(mixer), ElementsAre(400, 300, 200, 100));
    EXPECT_THAT(NextFour(mixer), ElementsAre(0, 0, 0, 0));

    for (int i = 0; i < 5; ++i) mixer.Start(Mono({30000}), {});
    // The sum is 150,000; wrapped to 16 bits it would be 18,928 and fail here.
    EXPECT_GT(NextFour(mixer)[0], 30000);
}

}  // namespace
}  // namespace hx
