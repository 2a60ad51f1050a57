#pragma once

#include <iosfwd>

namespace hx::lab {

// So many times, starts the game in a process that saves without pause, kills that at a random moment, and starts the
// game again on what is left. Throws unless each restart finds the last finished save or the one that was under way.
void KillWhileSaving(int kills, std::ostream& out);

}  // namespace hx::lab
