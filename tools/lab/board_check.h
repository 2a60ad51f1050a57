#pragma once

#include <string>
#include <vector>

namespace hx::lab {

// What is wrong with a board that stands still, a line for each: every cell of the field must hold one block or
// placeholder, every unit must stand on a live block, and every picture must be at its cell.
std::vector<std::string> FindBoardFaults();

// Logs those lines as errors at the end of every chain of the running stage, also where the player gets no turn: after
// the last move, a shuffle or a wave of the bonus.
void WatchBoard();

}  // namespace hx::lab
