/*
 * Opens the sound card through SDL_mixer and feeds it from the engine's own Mixer. OpenSdlAudio
 * starts the audio subsystem and the device; SdlAudio then hooks its Mixer in as the music source,
 * so SDL's audio thread pulls samples out of it while Start, Adjust and Stop steer the same Mixer.
 * Sounds reach it as futures of 16-bit samples: an .ogg is decoded anew on the side for each
 * start, another file once, at its first start.
 */
#include "engine/backend/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <map>

#include "engine/backend/mixer.h"
#include "engine/core/log.h"

namespace hx {
namespace {

namespace fs = std::filesystem;

constexpr int sampleRate = 44100;

// SDL_mixer converts the file to the format of the open device, so the device must be open first.
// Its length is in bytes: 4000 bytes are 2000 samples, or 1000 stereo frames.
std::vector<int16_t> Decode(const fs::path& file) {
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
    if (!chunk) return {};
    const auto* first = reinterpret_cast<const int16_t*>(chunk->abuf);
    return {first, first + chunk->alen / sizeof(int16_t)};
}

// Straight into its place: by way of SDL a tune would lie in memory twice over.
std::vector<int16_t> DecodeMusic(const fs::path& file) {
    OggVorbis_File ogg;
    if (ov_fopen(file.c_str(), &ogg) != 0) return {};
    const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> closer(&ogg, ov_clear);
    if (const vorbis_info* info = ov_info(&ogg, -1); info->channels != 2 || info->rate != sampleRate)
        return Decode(file);

    // The total counts frames, hence the 2: one second at 44100 takes 88200 samples. A negative
    // total, which means an error, becomes an empty sound.
    std::vector<int16_t> samples(2 * std::max<int64_t>(ov_pcm_total(&ogg, -1), 0));
    // One ov_read yields only a small piece, so this repeats until the buffer is full. If the
    // stream ends early, the rest stays zero, which is silence.
    for (std::span rest(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(int16_t)); !rest.empty();) {
        constexpr int isBigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN;
        const long bytes = ov_read(&ogg, rest.data(), int(rest.size()), isBigEndian, sizeof(int16_t), true, nullptr);
        if (bytes <= 0) break;
        rest = rest.subspan(bytes);
    }
    return samples;
}

void ComplainOf(const fs::path& file) { Log::Error("cannot play {0}: {1}", file.string(), Mix_GetError()); }

// The sound libraries chatter on the error stream while they look for a card.
class MutedErrorStream {
public:
    // The member initializer of `original` has run by now, so the real stream is saved before it
    // is replaced.
    MutedErrorStream() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedErrorStream(const MutedErrorStream&) = delete;
    MutedErrorStream& operator=(const MutedErrorStream&) = delete;
    ~MutedErrorStream() {
        dup2(original, STDERR_FILENO);
        close(original);
    }

private:
    int original = dup(STDERR_FILENO);
};

class SdlAudio : public AudioDevice {
public:
    SdlAudio() {
        Mix_HookMusic(
            [](void* mixer, Uint8* bytes, int count) {
                static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<int16_t*>(bytes), count / sizeof(int16_t)});
            },
            mixer.get());
    }

    ~SdlAudio() override {
        // The audio thread calls into the mixer until it is unhooked, so this must come before the
        // mixer is destroyed.
        Mix_HookMusic(nullptr, nullptr);
        // This waits for music that is still being decoded.
        mixer.reset();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    int Start(const fs::path& file, const Manner& manner) override { return mixer->Start(Load(file), manner); }
    void Adjust(int voice, const Manner& manner) override { mixer->Adjust(voice, manner); }
    void Stop(int voice) override { mixer->Stop(voice); }

private:
    // Music is large and slow to decode: that is done on the side, and it is kept only while it plays.
    Mixer::Samples Load(const fs::path& file) {
        if (file.extension() == ".ogg") {
            // The decoding thread may not log, so the file's head is checked here.
            const std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> head(Mix_LoadMUS(file.c_str()), Mix_FreeMusic);
            if (!head) ComplainOf(file);
            return std::async(std::launch::async, DecodeMusic, file);
        }

        Mixer::Samples& samples = effects[file];
        if (!samples.valid()) {
            // Deferred, so the decoding runs inside get() on this thread, where logging is
            // allowed. An empty result is kept too, so a bad file is reported once.
            samples = std::async(std::launch::deferred, Decode, file);
            if (samples.get().empty()) ComplainOf(file);
        }
        return samples;
    }

    std::unique_ptr<Mixer> mixer = std::make_unique<Mixer>();
    std::map<fs::path, Mixer::Samples> effects;
};

}  // namespace

std::shared_ptr<AudioDevice> OpenSdlAudio() {
    constexpr int framesPerBuffer = 1024;
    // `muted` lives until the end of the whole if statement, so the error stream is back before
    // the warning below is logged.
    if (const MutedErrorStream muted; SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, framesPerBuffer, nullptr, 0) == 0)
            return std::make_shared<SdlAudio>();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Log::Warning("playing in silence: {0}", SDL_GetError());
    return nullptr;
}

}  // namespace hx
