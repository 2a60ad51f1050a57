/*
 * Works out how long a MIDI file plays from its ticks and tempo changes. Each track is read for
 * its length while its tempo changes go into one map shared by all tracks; the longest track gives
 * the end, and the map then turns beats into time.
 */
#include "bake/midi.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace hx::bake {
namespace {

struct Reader {
    std::string_view rest;

    // Asking for more than is left throws std::out_of_range from the second substr, so a file cut
    // short ends in an exception.
    std::string_view Take(std::size_t count) {
        const std::string_view taken = rest.substr(0, count);
        rest = rest.substr(count);
        return taken;
    }

    // The first byte weighs most: 07 A1 20 gives 500000.
    long Number(std::size_t bytes) {
        long number = 0;
        for (const unsigned char byte : Take(bytes)) number = number << 8 | byte;
        return number;
    }

    // Each byte gives seven bits, and its top bit says that another follows: 83 60 gives 3 * 128 +
    // 96 = 480.
    long VariableNumber() {
        long number = 0;
        for (long byte = 0x80; byte & 0x80;) {
            byte = Number(1);
            number = number << 7 | (byte & 0x7f);
        }
        return number;
    }

    Reader Chunk() {
        Take(4);
        return {Take(Number(4))};
    }
};

// Returns the track's length in ticks, and notes the microseconds of a beat at each tick where they change.
long ReadTrack(Reader track, std::map<long, long>& tempos) {
    constexpr long metaEvent = 0xff;
    constexpr long systemEvent = 0xf0;
    constexpr long setTempo = 0x51;

    long tick = 0;
    while (!track.rest.empty()) {
        tick += track.VariableNumber();
        const long status = track.Number(1);
        if (status < systemEvent) {
            // Statuses 0xc0 to 0xdf carry one data byte, the other channel messages two. Each
            // event is expected to bring its own status byte.
            const bool isProgramOrPressure = (status & 0xe0) == 0xc0;
            track.Take(isProgramOrPressure ? 1 : 2);
            continue;
        }
        // A type byte follows only a meta event, and it must be read before the length. For the
        // other system events the length comes at once, so the short circuit matters.
        const bool isTempo = status == metaEvent && track.Number(1) == setTempo;
        Reader data{track.Take(track.VariableNumber())};
        if (isTempo) tempos[tick] = data.Number(3);
    }
    return tick;
}

}  // namespace

double MidiSeconds(std::string_view bytes) {
    Reader file{bytes};
    Reader header = file.Chunk();
    header.Take(4);
    const auto ticksPerBeat = static_cast<double>(header.Number(2));

    // Half a second a beat holds until a tempo change says otherwise; one at tick 0 replaces this
    // entry.
    std::map<long, long> tempos{{0, 500'000}};
    long ticks = 0;
    while (!file.rest.empty()) ticks = std::max(ticks, ReadTrack(file.Chunk(), tempos));

    // abc2midi ends a track a few ticks late, so the end is rounded to a sixteenth note.
    double beats = std::round(static_cast<double>(ticks) / ticksPerBeat * 4) / 4;
    double microseconds = 0;
    // Going backwards, each tempo covers the stretch from its start to the start of the one after
    // it. With 8 beats, 500000 from the beginning and 250000 from beat 4, this adds 4 * 250000 and
    // 4 * 500000, which makes 3 seconds. A change beyond the rounded end adds nothing.
    for (auto tempo = tempos.rbegin(); tempo != tempos.rend(); ++tempo) {
        const double start = std::min(beats, static_cast<double>(tempo->first) / ticksPerBeat);
        microseconds += (beats - start) * static_cast<double>(tempo->second);
        beats = start;
    }
    return microseconds / 1e6;
}

}  // namespace hx::bake
