/*
 * Turns the player's finger into a path in the stage's traceBlocks, then walks the units along it.
 * Proc starts the path, hands each later finger position to FollowFinger and ends in Release,
 * which either decides the skill or cancels the trace. MakeEffect reads the decided path and
 * clears it when the walk is done. Preview and RestoreColors bracket all this: the colours taken
 * away at the start come back on cancelling and on cleanup.
 */
#include "skills/units/cinderella.h"

#include "board/block_ctrl.h"
#include "engine/json/archive.h"
#include "framework/collections.h"
#include "framework/debug.h"
#include "skills/strikes.h"
#include "stage/stage_manager.h"

namespace hx {
namespace {

using Qento::Debug;

}  // namespace

void CinderellaData::OwnFields(Archive& a) { a("numTraceMin", numTraceMin); }

bool Cinderella::isStartBlock(const BlockCtrl& block) const {
    return std::ranges::any_of(targetUnits,
                               [&](const Ref<UnitCtrl>& unit) { return unit && unit->baseBlock == &block; });
}

// A colourless start lets the path's first stretch cross every colour.
void Cinderella::Preview() {
    for (const auto& unit : targetUnits) {
        unit->color(Block::Color::Colorless);
        Debug::Log("{0}:{1}", unit->object().name, unit->color());
        if (!unit->baseBlock) continue;
        unit->baseBlock->color = Block::Color::Colorless;
        Debug::Log("{0}:{1}", unit->baseBlock->object().name, unit->baseBlock->color);
        paledBlocks.push_back(unit->baseBlock);
    }
}

// The units may have walked since the preview, so the blocks they stand on now join those noted
// then, and all of them get the skill's colour. The exchange empties the list for the next
// preview.
void Cinderella::RestoreColors() {
    for (const auto& unit : targetUnits) {
        if (!unit) continue;
        unit->color(color());
        paledBlocks.push_back(unit->baseBlock);
    }
    for (const auto& block : std::exchange(paledBlocks, {})) {
        if (block) block->color = color();
    }
}

void Cinderella::Begin() {
    isSwipeFarAway = isComebackNeighbor = false;
    if (targetUnit && Stage().sInfo.block) Stage().sInfo.block->dist = Block::distTraced;
}

Skill::Result Cinderella::Proc() {
    StageManager& stage = Stage();
    const bool hasPath = !stage.traceBlocks.empty();
    // Until a path exists, the start blocks alone count as traced and all others as far.
    if (!hasPath) {
        for (const auto& block : stage.BLOCKS) block->dist = isStartBlock(*block) ? Block::distTraced : Block::distFar;
    }
    const Ref<BlockCtrl> finger = stage.dInfo.block;
    if (!finger) return Result::Progress;

    // A new path needs the edge of a touch, while an existing one follows the finger on every
    // call. hasPath was read before StartPath, so the call that starts a path does not extend it
    // too.
    const bool hasChanged = hasPath ? FollowFinger(finger) : stage.touchStatus.isEdge && StartPath(finger);
    if (hasPath) Debug::Dlog("TraceSecound:Count:{0}", stage.traceBlocks.size());
    if (Debug::IsPrinting()) Debug::Dputs(stage.DumpTrace());
    // Reach is measured again from the path's end, after a change or when a strayed finger is back
    // beside it. Both cases imply a path, so back() has a block to return.
    if (std::exchange(isComebackNeighbor, false) || hasChanged) {
        const auto last = stage.traceBlocks.back();
        stage.EstimateTraceBlock(last, last->color, false, false, false, false, /*isBlockOnlyExceptTop=*/true,
                                 /*isTappableOnly=*/true);
    }
    return stage.touchStatus.isFree ? Release() : Result::Progress;
}

bool Cinderella::StartPath(const Ref<BlockCtrl>& finger) {
    const bool starts = !finger->isFringe && !finger->isVoid && isStartBlock(*finger) && !finger->IsAttachMechNotTap();
    if (starts) {
        Stage().traceBlocks = {finger};
        Stage().isTraceBlockBySG = false;
        if (finger->IsAttachUnit()) LockSkill();
    }
    Debug::Log("TraceFirst: changed:{0}", starts);
    return starts;
}

bool Cinderella::FollowFinger(const Ref<BlockCtrl>& finger) {
    Blocks& path = Stage().traceBlocks;
    if (!Contains(path, finger)) return ReachFor(finger);
    // Going back one block shortens the path: with A, B, C and the finger on B, A and B remain. A
    // jump from C to A changes nothing.
    if (path.size() >= 2 && finger == path[path.size() - 2]) {
        path.pop_back();
        Debug::Dlog("remove trace tail");
        return true;
    }
    Debug::Dlog(finger == path.back() ? "not move" : "already trace");
    return false;
}

// A block within reach is joined to the path through a distance map laid from the finger.
// Otherwise the distance decides: a neighbour ends the straying and asks Proc for a new estimate,
// while a far block marks the finger as strayed and closes the reach once, however long it stays
// away.
bool Cinderella::ReachFor(const Ref<BlockCtrl>& finger) {
    if (finger->canDistTrace()) {
        Stage().MakeDistanceMapFromCursorWithoutTrace(finger, Stage().traceBlocks.back(), false, false, false);
        return Stage().ExtendTraceToCursor();
    }
    if (finger->isDistNeighbor()) {
        Debug::Dlog("dist -1");
        isComebackNeighbor = std::exchange(isSwipeFarAway, false);
    } else if (finger->isDistFar()) {
        Debug::Dlog("cancel mae");
        if (!std::exchange(isSwipeFarAway, true)) Stage().CloseTraceReach();
    } else {
        Debug::Dlog("not samecolor");
    }
    return false;
}

Skill::Result Cinderella::Release() {
    const Blocks& path = Stage().traceBlocks;
    const bool hasStrayed = std::exchange(isSwipeFarAway, false);
    // The floor of 1 sends an empty path to the cancelling branch even if numTraceMin is 0, so
    // front() below has a block. With numTraceMin at 2, a path of two is decided unless the finger
    // has strayed.
    if (std::ssize(path) < std::max(Data().numTraceMin, 1)) {
        Debug::Log("cancel count < traceMin");
    } else if (!hasStrayed) {
        targetUnit = path.front()->GetAttachUnit();
        Debug::Log("Decided");
        return Result::Decided;
    }
    UnlockSkill();
    Stage().TraceCancel();
    Debug::Log("Canceled");
    return Result::Progress;
}

// A unit that meets another stops, and the other walks on.
void Cinderella::Step(BlockCtrl& now, BlockCtrl& next) {
    if (const auto unit = now.GetAttachUnit()) {
        unit->OpenEyes();
        // On a path A, B, C, D with units on A and C, the first stops on B, which is not struck in
        // this step, and the second goes from C to D.
        if (next.IsAttachUnit()) return;
        unit->TransitMove(next.addr(), Block::InterType::Instant);
        next.SetAttachUnit(unit);
    }
    Strike(now);
    Stage().DamageAroundPuyoBlock(now.mx, now.my, 1);
}

Routine Cinderella::MakeEffect() {
    const Blocks path = Stage().traceBlocks;
    // The last block has no successor and is left to the loop below.
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        if (path[i] && path[i + 1]) Step(*path[i], *path[i + 1]);
        co_yield 0.1f;
    }

    for (const auto& block : Blocks(Stage().BLOCKS)) {
        if (!block) continue;
        if (Contains(path, block)) {
            const bool hasUnit = block->IsAttachUnit();
            // What is left of the path takes one damage here. A block with a unit keeps it and
            // does not splash its neighbours.
            ScoreHit(*block, block->Damage(1, nullptr, std::nullopt, false, /*keepAttachUnit=*/hasUnit));
            if (!hasUnit) Stage().DamageAroundPuyoBlock(block->mx, block->my, 1);
        } else if (!block->IsKilled()) {
            block->TransitMoveFix(false, false);
        }
    }
    Stage().traceBlocks.clear();
}

}  // namespace hx
