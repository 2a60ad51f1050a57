/*
 * Moves the free blocks to the middle of the board and deals them out over the same cells in
 * random order. Blocks that hold a unit or a restraining mech keep their place.
 */
#include <algorithm>

#include "board/block_ctrl.h"
#include "engine/prelude.h"
#include "framework/common_effects.h"
#include "framework/debug.h"
#include "framework/random_util.h"
#include "stage/stage_manager.h"

namespace hx {

Routine StageManager::IdleShuffleReserve() { co_return; }

void StageManager::TransitShuffleBlocks() {
    isBlockMoving = true;
    isShuffleBlocks = true;
    phase(Phase::ShuffleBlocks);
}

Routine StageManager::ShuffleBlocks() {
    co_await ShuffleFreeBlocks();
    Qento::Debug::Log("start shuffle");
    phase(Phase::PseudoPhysicsSupplyDrop);
}

Routine StageManager::ShuffleFreeBlocks() {
    Blocks blocks;
    std::vector<Block::IVector2> cells;
    for (const auto& block : BLOCKS) {
        if (block->IsAttachUnit() || block->IsAttachMechRestrain()) continue;
        blocks.push_back(block);
        cells.push_back(block->addr());
    }
    if (blocks.empty()) co_return;

    RandomUtil::Shuffle(blocks);
    for (const auto& block : blocks) {
        block->TransitMove(Block::fieldW / 2, Block::fieldH / 2, Block::InterType::ShuffleIn, false);
    }
    co_yield commonEffects->shuffleInDuration + commonEffects->shuffleStayDuration;
    // The cells kept the old order while the blocks were shuffled: from A, B, C on cells 1, 2, 3,
    // a shuffle to C, A, B sends C to 1, A to 2 and B to 3.
    for (size_t i = 0; i < blocks.size(); ++i) {
        blocks[i]->TransitMove(cells[i].x, cells[i].y, Block::InterType::ShuffleOut, false);
    }
}

}  // namespace hx
