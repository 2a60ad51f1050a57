#pragma once

#include <string_view>

namespace hx::bake {

// How long a MIDI file written by abc2midi plays, closing rests included and the ring of its last notes not.
double MidiSeconds(std::string_view bytes);

}  // namespace hx::bake
