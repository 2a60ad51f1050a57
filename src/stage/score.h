#pragma once

// The formulas of the score.
namespace hx::Score {

// For the blocks that a move takes.
int CalcBlockScore(int blockNum, int sgMin, int baseScore);
// For a shape of units and the blocks that it struck. Every pass of a move after the first is raised by `comboAdd`.
int CalcUnitMatchScore(int blockNum, int unitNum, int blockBaseScore, int combo, double comboAdd);

}  // namespace hx::Score
