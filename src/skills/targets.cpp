/*
 * Finds the blocks, cells and units that skills act on. Small tests such as IsMana and IsManaOf
 * describe a block; BlocksWhere and CellsWhere gather what passes from the stage's lists, and the
 * Take functions shuffle and cut such a list to a count. Results can hold fewer entries than asked
 * for, or none, so callers must check before using the first.
 */
#include "skills/targets.h"

#include "board/block_ctrl.h"
#include "framework/collections.h"
#include "stage/stage_manager.h"

namespace hx {
namespace {

// Adds to what is already there, which lets CellsWhere put the matches from VBLOCKS after those
// from BLOCKS.
void AppendWhere(Blocks& to, const Blocks& from, const BlockTest& test) {
    for (const auto& block : from) {
        if (block && test(*block)) to.push_back(block);
    }
}

// Walks each column from startRow and keeps the first block met. A column without blocks adds
// nothing, so an index in the result is not a column number.
Blocks FirstBlockOfEachColumn(int startRow, Block::Dir6 dir) {
    Blocks firsts;
    for (int x = 0; x < Block::fieldW; ++x) {
        const Blocks column = BlocksAt(CellsAlong({x, startRow}, dir, Block::fieldH));
        if (!column.empty()) firsts.push_back(column.front());
    }
    return firsts;
}

}  // namespace

StageManager& Stage() { return *StageManager::Instance(); }

bool IsMana(const BlockCtrl& block) { return !block.IsAttachSomeNotMana(); }

bool IsFreeMana(const BlockCtrl& block) { return IsMana(block) && !block.IsAttachMechRestrain(); }

bool IsIsolated(const BlockCtrl& block) {
    // The cluster can be null, so it is tested first; a count of 1 means no neighbour shares the
    // colour.
    return block.sameColorCluster && block.sameColorCluster->count() == 1 && IsFreeMana(block);
}

BlockTest IsManaOf(Block::Color color) {
    return [color](const BlockCtrl& block) { return block.color == color && IsMana(block); };
}

Blocks BlocksWhere(const BlockTest& test) {
    Blocks blocks;
    AppendWhere(blocks, Stage().BLOCKS, test);
    return blocks;
}

Blocks CellsWhere(const BlockTest& test) {
    Blocks blocks = BlocksWhere(test);
    AppendWhere(blocks, Stage().VBLOCKS, test);
    return blocks;
}

Blocks BlocksAt(const std::vector<Block::IVector2>& cells) {
    Blocks blocks;
    for (const auto cell : cells) {
        if (const auto block = Stage().SearchBlock(cell)) blocks.push_back(block);
    }
    return blocks;
}

Blocks LowestBlockOfEachColumn() { return FirstBlockOfEachColumn(0, Block::Dir6::Up); }

Blocks HighestBlockOfEachColumn() { return FirstBlockOfEachColumn(Block::fieldH - 1, Block::Dir6::Down); }

// The start is part of the count: 3 gives the start and two neighbours. It is returned even for a
// count of 0.
std::vector<Block::IVector2> CellsAlong(Block::IVector2 start, Block::Dir6 dir, int count) {
    std::vector cells{start};
    while (std::ssize(cells) < count) cells.push_back(*Block::GetNeighborAddr(dir, cells.back()));
    return cells;
}

std::vector<Ref<UnitCtrl>> UnitsOnBoard() {
    return Where(Stage().UNITS, [](const Ref<UnitCtrl>& unit) {
        // The link must hold both ways, which leaves out a unit whose base block now carries
        // another unit or none.
        return unit && unit->baseBlock && unit->baseBlock->attachUnit() == unit;
    });
}

Blocks TakeBlocks(int count, const BlockTest& test) { return ShuffleTake(BlocksWhere(test), count); }

// Kinds are tried in order and not mixed: if count is 3 and the first test finds one block, that
// one block is the whole result.
Blocks TakeFirstKind(int count, std::initializer_list<BlockTest> tests) {
    for (const BlockTest& test : tests) {
        if (Blocks taken = TakeBlocks(count, test); !taken.empty()) return taken;
    }
    return {};
}

Blocks TakeColorFirst(int count, Block::Color color) {
    Blocks taken = TakeBlocks(count, IsManaOf(color));
    // For a count of 5 with 3 blocks of the colour, 2 more are drawn from other colours and placed
    // after them.
    const int missing = count - int(taken.size());
    if (missing <= 0) return ShuffleTake(taken, count);
    const auto isOtherMana = [color](const BlockCtrl& block) { return block.color != color && IsMana(block); };
    std::ranges::copy(TakeBlocks(missing, isOtherMana), std::back_inserter(taken));
    return taken;
}

Ref<BlockCtrl> PickOne(const Blocks& blocks) { return blocks.empty() ? nullptr : Random::AnyOf(blocks); }

// Draws without repeats, with a chance by weight. The candidates must not be null, as each is
// dereferenced for its weight.
Blocks DrawLots(const Blocks& candidates, int count, const std::function<int(const BlockCtrl&)>& weightOf) {
    std::vector<int> weights;
    for (const auto& block : candidates) weights.push_back(weightOf(*block));

    Blocks drawn;
    while (std::ssize(drawn) < count) {
        const int index = RandomUtil::Gacha(weights);
        // A negative index means nothing could be drawn, which ends the loop when fewer than count
        // candidates have a weight.
        if (index < 0) break;
        drawn.push_back(candidates[index]);
        // Keeps the indices in step with candidates while ruling out a second draw: after index 0,
        // weights 3, 2, 1 become 0, 2, 1.
        weights[index] = 0;
    }
    return drawn;
}

bool CarriesGoalMech(const BlockCtrl& block, bool enabledGoalsOnly) {
    return std::ranges::any_of(Stage().GetCheckedNormaVanishes(), [&](const NormaVanish& goal) {
        return goal.mech && (goal.isEnable() || !enabledGoalsOnly) && block.IsAttachMechGroup(*goal.mech);
    });
}

}  // namespace hx
