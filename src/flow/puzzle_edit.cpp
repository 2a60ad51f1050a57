#include "flow/puzzle_main.h"

namespace hx {

Routine PuzzleMain::EditStart() { co_return; }

Routine PuzzleMain::EditMove() { co_return; }

}  // namespace hx
