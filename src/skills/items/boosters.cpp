/*
 * Carries out the boosters: hammer and wand act on one tapped block, the shuffle on the board. For
 * a tap, Proc marks the possible blocks, remembers the pressed one in the stage's traceBlocks and
 * decides on release. Use then plays the effect and, at its moment of impact, calls the ActOn of
 * the booster in question.
 */
#include "skills/items/boosters.h"

#include "board/block_ctrl.h"
#include "engine/json/archive.h"
#include "framework/collections.h"
#include "framework/debug.h"
#include "skills/skill_effect_controller.h"
#include "skills/strikes.h"
#include "stage/stage_manager.h"

namespace hx {
namespace {

Blocks AllCells() {
    return CellsWhere([](const BlockCtrl&) { return true; });
}

}  // namespace

void ItemHammerData::OwnFields(Archive& a) { a.Required("effect", effect); }

void ItemWandData::OwnFields(Archive& a) { a.Required("effect", effect); }

void ItemShuffleData::OwnFields(Archive& a) { a.Required("effect", effect); }

Skill::Result TapBooster::Proc() {
    StageManager& stage = Stage();
    // The marks are renewed only while no block is pressed.
    if (stage.traceBlocks.empty()) {
        for (const auto& block : AllCells()) block->dist = isStartBlock(*block) ? Block::distTraced : Block::distFar;
    }
    const Ref<BlockCtrl> finger = stage.dInfo.block;
    if (!finger) return Result::Progress;

    if (!stage.traceBlocks.empty()) {
        Qento::Debug::Dlog("TraceSecound:Count:{0}", stage.traceBlocks.size());
    } else if (stage.touchStatus.isEdge && isStartBlock(*finger)) {
        stage.traceBlocks = {finger};
        LockSkill();
    }
    if (!stage.touchStatus.isFree) return Result::Progress;

    // The finger may leave the pressed block and come back; only where it is let go counts. Over
    // another block the choice is dropped and the skill unlocked.
    if (Contains(stage.traceBlocks, finger)) {
        targetBlock = finger;
        Qento::Debug::Log("Decided");
        return Result::Decided;
    }
    UnlockSkill();
    stage.TraceCancel();
    Qento::Debug::Log("Canceled");
    return Result::Progress;
}

Routine TapBooster::Use(Template recipe) {
    PlayEffect(recipe);
    CompleteWithFirstObject();
    effect->SetEndPoint(0, targetBlock->addr());
    co_await UntilBom();

    // The chosen block is settled too, or it would keep its mark if it outlives the hit.
    for (const auto& block : AllCells()) {
        if (!block->IsKilled()) block->TransitMoveFix(false, false);
    }
    ActOn(targetBlock);
    // Emptying the list lets Proc mark blocks again for another tap.
    Stage().traceBlocks.clear();
    co_await UntilCompleted();
}

bool ItemHammer::isStartBlock(const BlockCtrl& block) const { return block.isPlayable() && !block.isFringe; }

void ItemHammer::ActOn(const Ref<BlockCtrl>& block) const { ScoreHit(*block, block->Damage(1)); }

bool ItemWand::isStartBlock(const BlockCtrl& block) const {
    // Stricter than the hammer's rule; ActOn goes on to pick a unit by the colour of this block.
    return block.isPlayable() && !block.isVoid && !block.isFringe && IsMana(block) && !block.IsAttachMechNotTap();
}

void ItemWand::ActOn(const Ref<BlockCtrl>& block) const {
    // When no unit could be placed, the appearance effect is left out too.
    if (const auto unit = PlaceChargedUnit(CheapestDeckUnit(block->color), block)) Stage().CreateEffectAppear(unit);
}

Routine ItemShuffle::MakeEffect() {
    PlayEffect(Data().effect);
    // The effect is not awaited before this, so it plays during the shuffle, and the routine ends
    // only when both are over.
    co_await Stage().ShuffleFreeBlocks();
    Stage().NoGrowthZombieThisStep();
    co_await UntilCompleted();
}

}  // namespace hx
