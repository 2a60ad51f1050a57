/*
 * Three skills share one life cycle. In its turn, MakeEffect picks a block, waits for the visual
 * to reach it and attaches a mech; MakeEndEffect later sets off what has gathered. No list is kept
 * between the two. The board itself is the memory: MarkedBlocks finds the blocks again by their
 * attached mech, so a block that has left the board in the meantime is not visited.
 */
#include "skills/units/planted_marks.h"

#include "board/block_ctrl.h"
#include "board/mech_db.h"
#include "data/master_manager.h"
#include "engine/core/random.h"
#include "engine/json/archive.h"
#include "framework/sound.h"
#include "skills/skill_effect_controller.h"
#include "skills/strikes.h"
#include "stage/stage_manager.h"

namespace hx {
namespace {

// Isolated blocks come first, with a free mana block as the fallback. The result is null when
// neither exists, and the callers then go straight to EndTurn.
Ref<BlockCtrl> BlockToMark() {
    const auto isolated = PickOne(BlocksWhere(IsIsolated));
    return isolated ? isolated : PickOne(BlocksWhere(IsFreeMana));
}

// The block was chosen before the flight was awaited, so it may be gone or killed by now; then
// nothing is planted.
void Plant(const char* mechType, const Ref<BlockCtrl>& block) {
    if (!block || block->IsKilled()) return;
    const MechData* mark = MasterManager::Instance()->mechDb->GetMechDataFromType(MechType(mechType));
    block->AddAttachMech(Stage().CreateMech(mark, block->mx, block->my));
}

Blocks MarkedBlocks() { return BlocksWhere(&BlockCtrl::IsAttachMechOnlySkillActivation); }

// Keeps a block's bombs from going off again when their own blast hits them. False when it has none.
bool Defuse(const BlockCtrl& block) {
    for (const auto& mech : block.attachMechs) {
        if (mech && mech->bombMech()) mech->explodeOnce = true;
    }
    return block.IsAttachMechBombMech();
}

}  // namespace

void PeterData::OwnFields(Archive& a) { a.Required("effect", effect); }

void BatBombData::OwnFields(Archive& a) {
    a.Required("batBomb", batBomb);
    a("bbEase", bbEase);
    a("bbDuration", bbDuration);
}

void BatUnitData::OwnFields(Archive& a) { a.Required("batUnit", batUnit); }

Routine Peter::MakeEffect() {
    targetBlock = BlockToMark();
    if (targetBlock) {
        PlayEffect(Data().effect);
        effect->SetEndPoint(0, targetBlock->addr());
        co_await UntilFirstObjectEnds();

        Plant("TinkBomb", targetBlock);
        effect->FadeOutScreenEffect();
        co_await UntilCompleted();
    }
    co_await EndTurn();
}

Routine Peter::MakeEndEffect() {
    // The list is built once, before the first blast, and each block is defused before its own
    // shape is submitted.
    for (const auto& block : MarkedBlocks()) {
        if (Defuse(*block)) Stage().SubmitShapeEffects(block->addr(), ShapeType::Straight1, Random::Range(0, 3));
    }
    co_return;
}

Routine BatBomb::MakeEffect() {
    targetBlock = BlockToMark();
    if (targetBlock) {
        co_await Fly(bat, targetBlock->addr(), Data().bbDuration, Data().bbEase);
        Plant("BatBomb", targetBlock);
    }
    co_await EndTurn();
}

Routine BatBomb::MakeEndEffect() {
    for (const auto& block : MarkedBlocks()) {
        if (Defuse(*block)) Stage().SubmitShapeEffects(block->addr(), ShapeType::Remainder, 0);
    }
    co_return;
}

Routine BatUnit::MakeEffect() {
    targetBlock = BlockToMark();
    if (targetBlock) {
        PlayEffect(Data().batUnit);
        PlayOneShot(Sound::スキル_ドラキュラ_コウモリの群れ);
        effect->SetEndPoint(0, targetBlock->addr());
        co_await UntilFirstObjectEnds();

        // Tested again because the block may not have outlived the wait.
        if (targetBlock) targetBlock->Change(unitData);
        Plant("BatUnit", targetBlock);
        effect->FadeOutScreenEffect();
        co_await UntilCompleted();
    }
    co_await EndTurn();
}

Routine BatUnit::MakeEndEffect() {
    for (const auto& block : MarkedBlocks()) {
        block->Damage(1, nullptr, std::nullopt, /*deadly=*/true);
        // The unit follows the colour that the block has now, not the skill's own.
        PlaceChargedUnit(CheapestDeckUnit(block->color), block);
    }
    co_return;
}

}  // namespace hx
