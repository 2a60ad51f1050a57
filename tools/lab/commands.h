#pragma once

#include <iosfwd>
#include <string>

#include "lab/driver.h"

namespace hx::lab {

class StageDriver;

// Carries out one line of `hexfable-lab drive` and returns its answer, a line of JSON.
std::string Execute(StageDriver& driver, const std::string& line);

// Starts a game and answers every line that is not blank. In a data folder the wall clock goes on from where the last
// run left it.
void RunCommands(const Driver::Options& options, std::istream& in, std::ostream& out);

}  // namespace hx::lab
