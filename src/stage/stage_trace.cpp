/*
 * Computes which blocks the chain can reach and leads it to the finger. EstimateTraceBlock floods
 * from the tail and writes dist; MakeDistanceMapFromCursorWithoutTrace floods back from the finger
 * and writes distCursor. ExtendTraceToCursor then walks from the tail over blocks on which the two
 * maps agree, so dist must have been computed for that same tail. The marks live in the blocks
 * themselves, and a new flood resets its own marks in BLOCKS first. UpdateBlockView and
 * TraceCancel pass the state of the trace on to the blocks.
 */
#include <algorithm>

#include "board/block_ctrl.h"
#include "board/unit_ctrl.h"
#include "engine/prelude.h"
#include "framework/collections.h"
#include "stage/stage_manager.h"

namespace hx {
namespace {

using EnterType = BlockCtrl::AllowEnterAttachType;

// Must be negative: CursorFlood reads 0 and up as reached, and ExtendTraceToCursor stops at a tail
// that is not above 0.
constexpr int cursorUnreached = -2;

bool IsTraced(const StageManager& stage, const BlockCtrl& block) { return Contains(stage.traceBlocks, &block); }

EnterType EnterTypeFrom(const BlockCtrl& block, bool isConnectUnit) {
    return isConnectUnit && block.IsAttachUnit() ? EnterType::IgnUnit : EnterType::None;
}

// Marks the blocks that a trace can reach from its tail with their distance. A block not yet reached is far.
struct ReachFlood {
    const StageManager& stage;
    bool isIgnitionUnitOnly;
    bool isBlockOnly;
    bool isConnectUnit;
    bool canSomeEnterIfAttachIgnUnit;
    // Filters the neighbours but not the start block, unlike isBlockOnly.
    bool isBlockOnlyExceptTop;

    void Visit(BlockCtrl& block, Block::Color color, int steps, bool isTappable) const {
        if (isIgnitionUnitOnly && !block.IsAttachUnitIgnition()) return;
        if (isBlockOnly && block.IsAttachSomeUnify()) return;
        if (IsWall(block)) {
            block.dist = Block::distTraced;
            return;
        }
        block.distTappable |= isTappable && !block.IsAttachMechNotTap();
        // Depth first may arrive by a detour: a block first marked 4 is entered again with 2 and
        // spreads the shorter distance, while a 5 stops here.
        if (block.dist >= 0 && steps >= block.dist) return;
        block.dist = steps;
        isTappable = block.distTappable;

        // From a unit's block on, the unit's colour decides what may be entered.
        if (const auto unit = block.GetAttachUnit()) color = unit->color();
        const EnterType enterType = EnterTypeFrom(block, isConnectUnit);
        for (const auto cell : Block::GetAroundBlockAddresses(block.addr())) {
            const auto next = stage.SearchBlock(cell);
            if (!next || !next->IsAllowEnter(color, enterType, canSomeEnterIfAttachIgnUnit)) continue;
            if (!isBlockOnlyExceptTop || !next->IsAttachSomeUnify()) Visit(*next, color, steps + 1, isTappable);
        }
    }

    // A drawn chain cannot cross itself.
    bool IsWall(const BlockCtrl& block) const {
        // The tail is exempt because the flood starts there. Blocks gathered by a tap form no
        // drawn line and so no wall.
        return !stage.isTraceBlockBySG && IsTraced(stage, block) && stage.traceBlocks.back() != &block;
    }
};

// Walks backwards from the finger, so it asks each block whether it may be entered from its neighbour.
struct CursorFlood {
    const StageManager& stage;
    const BlockCtrl* lastBlock;
    bool isIgnitionUnitOnly;
    bool isConnectUnit;
    bool canSomeEnterIfAttachIgnUnit;

    void Visit(BlockCtrl& block, int steps) const {
        if (isIgnitionUnitOnly && !block.IsAttachUnitIgnition()) return;
        if (block.distCursor >= 0 && steps >= block.distCursor) return;
        // The tail is let through so that it gets a distCursor, from which ExtendTraceToCursor
        // starts.
        if (&block != lastBlock && IsTraced(stage, block)) return;
        block.distCursor = steps;
        for (const auto cell : Block::GetAroundBlockAddresses(block.addr())) {
            const auto from = stage.SearchBlock(cell);
            // The chain will step from the neighbour into this block, so the neighbour's colour is
            // tested against this block.
            if (from &&
                block.IsAllowEnter(from->color, EnterTypeFrom(*from, isConnectUnit), canSomeEnterIfAttachIgnUnit)) {
                Visit(*from, steps + 1);
            }
        }
    }
};

// Of all that lies outside the reach, what touches it is a neighbour and the rest is far.
void MarkSurroundings(const StageManager& stage) {
    std::set<Block::IVector2> besideReach;
    for (const auto& block : stage.BLOCKS) {
        if (block->isDistMasked()) continue;
        for (const auto cell : Block::GetAroundBlockAddresses(block->addr())) besideReach.insert(cell);
    }
    for (const auto& block : stage.BLOCKS) {
        if (block->isDistMasked() && besideReach.contains(block->addr())) block->dist = Block::distNeighbor;
    }
    // The floods look up blocks without these lists, so their marks are written here in both
    // cases, replacing those of the last call.
    for (const auto* blocks : {&stage.FBLOCKS, &stage.VBLOCKS}) {
        for (const auto& block : *blocks) {
            if (block) block->dist = besideReach.contains(block->addr()) ? Block::distNeighbor : Block::distFar;
        }
    }
}

}  // namespace

void StageManager::EstimateTraceBlock(Ref<BlockCtrl> startBlock, Block::Color checkColor, bool isIgnitionUnitOnly,
                                      bool isBlockOnly, bool isConnectUnit, bool canSomeEnterIfAttachIgnUnit,
                                      bool isBlockOnlyExceptTop, bool isTappableOnly) {
    for (const auto& block : BLOCKS) {
        block->dist = Block::distFar;
        block->distTappable = false;
    }
    const ReachFlood flood{*this,         isIgnitionUnitOnly,          isBlockOnly,
                           isConnectUnit, canSomeEnterIfAttachIgnUnit, isBlockOnlyExceptTop};
    if (startBlock) flood.Visit(*startBlock, checkColor, 0, true);

    for (const auto& block : BLOCKS) {
        // The flood left 0 on the tail; here it gets the same mark as the rest of the trace.
        if (IsTraced(*this, *block)) block->dist = Block::distTraced;
        if (isTappableOnly && block->canDistTrace() && !block->distTappable) block->dist = Block::distNeighbor;
    }
    MarkSurroundings(*this);
}

void StageManager::MakeDistanceMapFromCursorWithoutTrace(Ref<BlockCtrl> cursorBlock, Ref<BlockCtrl> lastBlock,
                                                         bool isIgnitionUnitOnly, bool isConnectUnit,
                                                         bool canSomeEnterIfAttachIgnUnit) {
    for (const auto& block : BLOCKS) block->distCursor = cursorUnreached;
    const CursorFlood flood{*this, lastBlock.Get(), isIgnitionUnitOnly, isConnectUnit, canSomeEnterIfAttachIgnUnit};
    if (cursorBlock) flood.Visit(*cursorBlock, 0);
}

bool StageManager::ExtendTraceToCursor() {
    const size_t before = traceBlocks.size();
    for (auto tail = traceBlocks.back(); tail->distCursor > 0; tail = traceBlocks.back()) {
        const Blocks around = SearchAroundBlocks(tail);
        const auto next = std::ranges::find_if(around, [&](const auto& block) {
            // Both maps must agree, which keeps the walk on a shortest way. With the finger two
            // steps off, the tail has distCursor 2, and blocks with 1 and then 0 are added. The
            // tail carries distTraced at first, so that constant has to be one less than the first
            // step's distance of 1.
            return block->distCursor == tail->distCursor - 1 && block->dist == tail->dist + 1;
        });
        if (next == around.end()) {
            Log::Info("distance souteigai");
            break;
        }
        traceBlocks.push_back(*next);
    }
    return traceBlocks.size() > before;
}

void StageManager::CloseTraceReach() {
    // Turning the reach into neighbours makes FollowFingerOffTrace take the finger's return to it
    // as a comeback, after which the real distances are computed again.
    for (const auto& block : BLOCKS) {
        if (block->isDistNotFar()) block->dist = Block::distNeighbor;
    }
}

std::string StageManager::DumpTrace() const {
    std::string text;
    for (const auto& block : traceBlocks) {
        text += (text.empty() ? "" : ",") + Format("({0},{1})[{2}]", block->mx, block->my, block->color);
    }
    return text;
}

void StageManager::UpdateBlockView(bool isTrace, bool isTraceLine) {
    for (size_t i = 0; isTraceLine && i < traceBlocks.size(); ++i) {
        // The last block gets null, as it has no successor to point to.
        traceBlocks[i]->TransitTrace(i + 1 < traceBlocks.size() ? traceBlocks[i + 1] : nullptr);
    }
    for (const auto& block : BLOCKS) {
        if (!isTraceLine || !IsTraced(*this, *block)) block->TransitMaskShine(isTrace);
    }
}

// The exchange empties traceBlocks before the first block is put back, so code reached from there
// finds no trace.
void StageManager::TraceCancel() {
    // The hammer can also choose a placeholder, which would otherwise keep its mark.
    for (const auto& block : std::exchange(traceBlocks, {})) {
        if (block && block->isVoid) block->TransitMoveFix(false, false);
    }
    for (const auto& block : BLOCKS) block->TransitMoveFix(false, false);
}

}  // namespace hx
