/*
 * Turns ABC tunes into sound files and an index of their names and lengths. Each tune goes through
 * abc2midi, fluidsynth and sox to raw samples, which are looped or trimmed, levelled and encoded
 * by sox. Tunes are baked in parallel, and Output skips those whose file already exists. The raw
 * steps share one sample format, so its rate and channel count must agree everywhere.
 */
#include "bake/sound.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numeric>
#include <ranges>

#include "bake/midi.h"
#include "bake/tune.h"
#include "temporary_folder.h"

namespace hx::bake {
namespace {

// Changing this discards all that was baked before.
constexpr int recipeVersion = 1;

constexpr const char* soundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int sampleRate = 44100;
constexpr int channels = 2;

// Left and right in turn.
using Samples = std::vector<float>;
using Command = std::vector<std::string>;

Command operator+(Command first, const Command& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// A raw file has no header, so sox must be told the format just before each such file on its
// command line.
Command SoxRawFile(const fs::path& file) {
    return {"-t", "f32", "-r", std::to_string(sampleRate), "-c", std::to_string(channels), file};
}

// Returns what the program printed.
std::string Run(Command command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    g_autofree char* output = nullptr;
    g_autofree char* errors = nullptr;
    g_autoptr(GError) error = nullptr;
    int status = 0;
    if (!g_spawn_sync(nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &output, &errors,
                      &status, &error)) {
        throw std::runtime_error(error->message);
    }
    if (status != 0) throw std::runtime_error(fmt::format("{} failed: {}{}", command[0], output, errors));
    return output;
}

fs::path WriteMidi(const Tune& tune, const fs::path& folder) {
    WriteFile(folder / "tune.abc", tune.score);
    const std::string report = Run({"abc2midi", folder / "tune.abc", "-o", folder / "tune.mid"});
    // The report is searched as well, so an error that abc2midi prints without a failing exit
    // status still stops the bake.
    if (report.find("Error") != std::string::npos) throw std::runtime_error(report);
    return folder / "tune.mid";
}

Samples Perform(const Tune& tune, const fs::path& midi, const fs::path& folder) {
    Run({"fluidsynth", "-niq", "-g", "0.3", "-r", std::to_string(sampleRate), "-o", "synth.dynamic-sample-loading=1",
         "-T", "raw", "-O", "float", "-F", folder / "played.raw", soundFont, midi});
    // The -R option makes sox use the same random numbers on each run, so equal input gives equal
    // output. Effects must come after the output file.
    Run(Command{"sox", "-R"} + SoxRawFile(folder / "played.raw") + SoxRawFile(folder / "shaped.raw") + tune.soxEffects);

    const std::string bytes = ReadFile(folder / "shaped.raw");
    Samples samples(bytes.size() / sizeof(float));
    std::ranges::copy(bytes, reinterpret_cast<char*>(samples.data()));
    return samples;
}

float Peak(const Samples& samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.0F,
                           [](float peak, float sample) { return std::max(peak, std::abs(sample)); });
}

// What still rings when the loop ends is heard over its beginning, as it would be if the band played on.
void FoldIntoLoop(Samples& samples, double seconds) {
    // The length is counted in whole frames and then multiplied by the channels, so left is added
    // to left and right to right. Two seconds make 176400 samples, and sample 176401 lands on 1.
    // At least one frame remains, which keeps the remainder below from dividing by zero. A
    // performance shorter than the loop is filled up with silence.
    const std::size_t length = std::max(1L, std::lround(seconds * sampleRate)) * channels;
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void TrimSilence(Samples& samples) {
    // Anything about 48 decibels or more below the peak counts as silence. Bake has already
    // refused a silent tune, so there is something to find.
    const auto isHeard = [threshold = Peak(samples) * 0.004F](float sample) { return std::abs(sample) >= threshold; };
    const auto first = std::ranges::find_if(samples, isHeard) - samples.begin();
    const auto last = std::ranges::find_if(std::views::reverse(samples), isHeard).base() - samples.begin();
    // Both cuts are rounded down to whole frames, or left and right would change places: a first
    // heard sample at 7 cuts 6. The end is cut first because erasing the beginning would shift it.
    samples.resize(last / channels * channels);
    samples.erase(samples.begin(), samples.begin() + first / channels * channels);

    // The fade runs over at most 2205 samples, about 25 milliseconds of stereo, or a quarter of a
    // short sound. It brings the last sample to zero, so the cut does not click.
    const std::size_t fade = std::min<std::size_t>(samples.size() / 4, sampleRate / 20);
    for (std::size_t i = 0; i < fade; ++i)
        samples.rbegin()[static_cast<long>(i)] *= static_cast<float>(i) / static_cast<float>(fade);
}

float FromDecibels(double decibels) { return static_cast<float>(std::pow(10, decibels / 20)); }

// Effects are levelled by their peak and music by its average, which leaves the effects standing out over it.
void Normalise(Samples& samples, const Tune& tune) {
    // The average is the root of the mean square. The gain is capped so that the peak stays at or
    // below -1 decibel, about 0.89. For music with an average of 0.1 and a peak of 0.5, the level
    // asks for 0.071 / 0.1 = 0.71 and the cap allows 1.78, so 0.71 is used. Silence would divide
    // by zero, hence the earlier check in Bake.
    const double power = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    const auto average = static_cast<float>(std::sqrt(power / static_cast<double>(samples.size())));
    const float peak = Peak(samples);
    const float level = tune.isMusic ? FromDecibels(-23) / average : FromDecibels(-6) / peak;
    const float gain = std::min(level * FromDecibels(tune.gainDecibels), FromDecibels(-1) / peak);
    for (float& sample : samples) sample *= gain;
}

void Bake(const Tune& tune, const fs::path& file) try {
    const TemporaryFolder workshop;
    const fs::path midi = WriteMidi(tune, workshop.path());
    Samples samples = Perform(tune, midi, workshop.path());
    if (Peak(samples) < 1e-5F) throw std::runtime_error("nothing is heard");

    if (tune.loops) {
        FoldIntoLoop(samples, MidiSeconds(ReadFile(midi)));
    } else {
        TrimSilence(samples);
    }
    // Levelling comes after folding, since samples added together can raise the peak.
    Normalise(samples, tune);

    const fs::path finished = workshop / "finished.raw";
    WriteFile(finished, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
    // sox picks the format from the file's extension, which Output::Provide keeps by putting its
    // prefix in front of the name.
    Run(Command{"sox", "-R"} + SoxRawFile(finished) +
        (tune.isMusic ? Command{"-C", "4", file} : Command{"-b", "16", file}));
} catch (const std::exception& error) {
    throw SourceError(tune.file, tune.line, fmt::format("cannot bake \"{}\": {}", tune.name, error.what()));
}

std::vector<Tune> ReadAllTunes(const fs::path& sources) {
    std::vector<Tune> tunes;
    for (const fs::path& file : FindFiles(sources, ".abc")) {
        for (const Tune& tune : ReadTunes(file)) {
            // The index is keyed by name, so a second tune of the same name would replace the
            // first there.
            if (const auto first = std::ranges::find(tunes, tune.name, &Tune::name); first != tunes.end()) {
                throw SourceError(file, tune.line,
                                  fmt::format("the name \"{}\" is already taken at {}:{}", tune.name,
                                              first->file.string(), first->line));
            }
            tunes.push_back(tune);
        }
    }
    return tunes;
}

std::string FileName(const Tune& tune) {
    // The digest covers the recipe version and the score, so a change to the baking steps needs a
    // new version, or files made the old way stay in use.
    return fmt::format("{}-{}.{}", tune.name, Digest(fmt::format("{} {}", recipeVersion, tune.score)),
                       tune.isMusic ? "ogg" : "wav");
}

}  // namespace

void BakeSound(const fs::path& sources, const Output& output) {
    const std::vector<Tune> tunes = ReadAllTunes(sources);
    // Both lists have their full size before the threads start, and each call fills its own place,
    // so they need no lock and keep the order of the tunes.
    std::vector<std::string> files(tunes.size());
    std::vector<double> seconds(tunes.size());
    InParallel(tunes.size(), [&](std::size_t i) {
        files[i] = FileName(tunes[i]);
        const fs::path baked = output.Provide(files[i], [&](const fs::path& file) { Bake(tunes[i], file); });
        // The length is measured on the finished file, so a file taken from the cache gets one
        // too.
        seconds[i] = std::stod(Run({"sox", "--info", "-D", baked}));
    });

    auto index = nlohmann::json::object();
    for (std::size_t i = 0; i < tunes.size(); ++i) index[tunes[i].name] = {{"file", files[i]}, {"seconds", seconds[i]}};
    output.Finish(index.dump(), files);
}

}  // namespace hx::bake
