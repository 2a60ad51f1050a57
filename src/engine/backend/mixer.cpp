/*
 * Mixes decoded stereo sounds into 16-bit output. Voices are started, adjusted and stopped by
 * number, and Mix adds each into a float sum before limiting it. One mutex guards the voices, so a
 * change is heard from the next buffer on.
 */
#include "engine/backend/mixer.h"

#include <algorithm>
#include <cmath>

namespace hx {
namespace {

constexpr size_t channels = 2;

// Many sounds at once are squeezed under full scale rather than cut off at it.
int16_t Limited(float sample) {
    // Up to 24000 a sample passes unchanged, and tanh bends the excess into the 8767 above. A sum
    // of 32767 comes out near 30677.
    constexpr float knee = 24000;
    constexpr float room = INT16_MAX - knee;
    const float excess = std::abs(sample) - knee;
    return int16_t(excess > 0 ? std::copysign(knee + room * std::tanh(excess / room), sample) : sample);
}

}  // namespace

int Mixer::Start(Samples samples, const AudioDevice::Manner& manner) {
    const std::scoped_lock lock(mutex);
    // The gain starts at the full volume, so the attack of a sound is not faded.
    voices.push_back({++lastNumber, std::move(samples), manner, manner.volume});
    return lastNumber;
}

void Mixer::Adjust(int voice, const AudioDevice::Manner& manner) {
    const std::scoped_lock lock(mutex);
    if (const auto found = std::ranges::find(voices, voice, &Voice::number); found != voices.end())
        found->manner = manner;
}

void Mixer::Stop(int voice) {
    const std::scoped_lock lock(mutex);
    if (const auto found = std::ranges::find(voices, voice, &Voice::number); found != voices.end())
        found->isStopped = true;
}

void Mixer::Mix(std::span<int16_t> output) {
    const std::scoped_lock lock(mutex);
    sum.assign(output.size(), 0);
    std::erase_if(voices, [&](Voice& voice) { return !voice.AddTo(sum); });
    std::ranges::transform(sum, output.begin(), Limited);
}

bool Mixer::Voice::AddTo(std::span<float> sum) {
    // The audio thread must not wait for decoding, so an unready voice is kept for a later buffer.
    if (samples.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return true;

    const std::vector<int16_t>& source = samples.get();
    const size_t length = source.size() / channels;
    if (length == 0) return false;

    const float goal = isStopped ? 0 : manner.volume;
    // A buffer of 1024 values holds 512 frames, so fading from 1 to 0 takes steps of 1/512.
    const float gainStep = (goal - gain) * channels / float(sum.size());
    for (size_t at = 0; at < sum.size(); at += channels) {
        if (position >= double(length)) {
            if (!manner.loops) return false;
            // Keeping the remainder, rather than going back to 0, keeps a loop in time.
            position = std::fmod(position, double(length));
        }
        const auto frame = size_t(position);
        const size_t next = manner.loops ? (frame + 1) % length : std::min(frame + 1, length - 1);
        const auto between = float(position - double(frame));
        for (size_t channel = 0; channel < channels; ++channel) {
            sum[at + channel] += gain * std::lerp(float(source[frame * channels + channel]),
                                                  float(source[next * channels + channel]), between);
        }
        position += std::max(manner.pitch, 0.0f);
        gain += gainStep;
    }
    gain = goal;
    // A stopped voice is kept for one last buffer, in which it fades to silence.
    return !isStopped;
}

}  // namespace hx
