#pragma once

#include <iosfwd>

namespace hx::lab {

// Plays a fixed set of games, and writes how much time and memory they took. Throws when one of them has a fault.
void Bench(bool isJson, std::ostream& out);

}  // namespace hx::lab
