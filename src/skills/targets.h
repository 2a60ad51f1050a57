#pragma once

#include <functional>
#include <vector>

#include "data/block.h"
#include "engine/core/ref.h"

// How skills choose blocks. Lists are in the stage's order unless they are said to be random.
namespace hx {

class BlockCtrl;
class StageManager;
class UnitCtrl;

using Blocks = std::vector<Ref<BlockCtrl>>;
using BlockTest = std::function<bool(const BlockCtrl&)>;

StageManager& Stage();

// It carries no unit, and no mech that takes its colour out of play.
bool IsMana(const BlockCtrl& block);
// The same, and nothing holds it.
bool IsFreeMana(const BlockCtrl& block);
// Free mana without a neighbour of its colour.
bool IsIsolated(const BlockCtrl& block);
BlockTest IsManaOf(Block::Color color);

Blocks BlocksWhere(const BlockTest& test);
// The live blocks, and after them the placeholders of the cells without one.
Blocks CellsWhere(const BlockTest& test);
// Cells without a live block are passed over.
Blocks BlocksAt(const std::vector<Block::IVector2>& cells);
Blocks LowestBlockOfEachColumn();
Blocks HighestBlockOfEachColumn();
// So many cells in a straight line, the start included. They may leave the field.
std::vector<Block::IVector2> CellsAlong(Block::IVector2 start, Block::Dir6 dir, int count);
// Without the previews of a summon, and those that have left their blocks.
std::vector<Ref<UnitCtrl>> UnitsOnBoard();

// So many at random; all of them for 0 or less.
Blocks TakeBlocks(int count, const BlockTest& test);
// The same from the first test that any block passes.
Blocks TakeFirstKind(int count, std::initializer_list<BlockTest> tests);
// Mana of the colour at random, topped up with mana of other colours.
Blocks TakeColorFirst(int count, Block::Color color);
// Null when there is none.
Ref<BlockCtrl> PickOne(const Blocks& blocks);
// Weighted draws without repetition, for as long as there are candidates.
Blocks DrawLots(const Blocks& candidates, int count, const std::function<int(const BlockCtrl&)>& weightOf);

// Whether it carries a mech that one of the level's goals names.
bool CarriesGoalMech(const BlockCtrl& block, bool enabledGoalsOnly);

}  // namespace hx
