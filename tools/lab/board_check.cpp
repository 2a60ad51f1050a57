/*
 * Holds the stage's lists of blocks, units and mechs against the field and against each other, and
 * gathers each disagreement as a line of text. It expects a board at rest, since a falling block
 * is rightly away from its cell and not idle. WatchBoard therefore runs the checks only when the
 * stage reports that its blocks are fixed.
 */
#include "lab/board_check.h"

#include "board/block_ctrl.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "stage/stage_manager.h"

namespace hx::lab {
namespace {

using Faults = std::vector<std::string>;

// Positions are floats, so a picture may be off by this much and still count as in place.
constexpr float tolerance = 0.01f;

void CheckPicture(const Piece& piece, Faults& faults) {
    if (glm::distance(piece.object().position, Block::m2r(piece.addr())) <= tolerance) return;
    faults.push_back(
        Format("{0} belongs on {1} but shows at {2}", piece.object(), piece.addr(), piece.object().position));
}

void CheckBlocks(const StageManager& stage, Faults& faults) {
    std::map<Block::IVector2, int> counts;
    // Each cell of the field starts at 0, so that one without a block is reported too. If a block
    // sits on its neighbour's cell, that gives two lines: one cell with 0 and one with 2.
    for (const auto cell : stage.fieldAddrs) counts[cell] = 0;
    for (const auto* blocks : {&stage.BLOCKS, &stage.VBLOCKS}) {
        for (const auto& block : *blocks) {
            if (!block) continue;
            ++counts[block->addr()];
            CheckPicture(*block, faults);
            if (!block->IsIdle()) faults.push_back(Format("the block on {0} is {1}", block->addr(), block->phase()));
        }
    }
    for (const auto& [cell, count] : counts) {
        if (count != 1) faults.push_back(Format("{0} holds {1} blocks", cell, count));
    }
}

void CheckUnits(const StageManager& stage, Faults& faults) {
    for (const auto& unit : stage.UNITS) {
        // One that has left its block fades for half a second more.
        if (!unit || unit->IsVanished() || (unit->IsDetonate() && !unit->baseBlock)) continue;
        const auto block = stage.SearchBlock(unit->addr());
        // The link must hold both ways: the unit names the block found on its cell, and that block
        // names the unit.
        if (!block || unit->baseBlock != block || block->GetAttachUnit() != unit) {
            faults.push_back(Format("the unit on {0} stands on no live block", unit->addr()));
        }
        CheckPicture(*unit, faults);
    }
}

void CheckMechs(const StageManager& stage, Faults& faults) {
    for (const auto& mech : stage.MECHS) {
        // Mechs that are killed or vanished may still be in the list, but no longer have to match
        // a block.
        if (!mech || mech->IsKilled() || mech->IsVanished()) continue;
        if (!mech->baseBlock || mech->baseBlock->addr() != mech->addr()) {
            faults.push_back(Format("the {0} on {1} is not attached to the block there", mech->type(), mech->addr()));
        }
        CheckPicture(*mech, faults);
    }
}

}  // namespace

std::vector<std::string> FindBoardFaults() {
    const StageManager& stage = *StageManager::Instance();
    Faults faults;
    CheckBlocks(stage, faults);
    CheckUnits(stage, faults);
    CheckMechs(stage, faults);
    return faults;
}

void WatchBoard() {
    const auto stage = StageManager::Instance();
    stage->Observe([stage] { return stage->IsBlockFixed(); },
                   [](bool standsStill) {
                       // The change to a moving board is passed over, as its faults would be false
                       // ones.
                       if (!standsStill) return;
                       for (const std::string& fault : FindBoardFaults()) Log::Error("{0}", fault);
                   });
}

}  // namespace hx::lab
