/*
 * Applies the outcome of a skill to chosen blocks, as damage with its score or as a charged unit
 * placed on one. The Strike variants all come down to the single-block Strike, which skips null
 * and passes the damage result to ScoreHit.
 */
#include "skills/strikes.h"

#include "board/block_ctrl.h"
#include "framework/collections.h"
#include "stage/deck_manager.h"
#include "stage/stage_manager.h"
#include "stage/status_manager.h"

namespace hx {

void Strike(const Ref<BlockCtrl>& block, bool deadly) {
    if (!block) return;
    ScoreHit(*block,
             block->Damage(1, nullptr, Block::Color::Colorless, deadly, false, false, false, /*misfire=*/deadly));
}

void Strike(const Blocks& blocks) {
    for (const auto& block : blocks) Strike(block);
}

void StrikeCells(const Blocks& blocks, bool deadly) {
    for (const auto& block : blocks) {
        // The given blocks only supply addresses; a cell that is now empty yields null, which
        // Strike skips.
        if (block) Strike(Stage().SearchBlock(block->addr()), deadly);
    }
}

Routine StrikeInTurn(Blocks blocks, float seconds) {
    for (const auto& block : blocks) {
        Strike(block);
        // For 4 blocks over 1 second, each wait is 0.26 seconds, 1.04 in all. An empty list never
        // reaches the division.
        co_yield seconds / float(blocks.size()) + 0.01f;
    }
}

void ScoreHit(const BlockCtrl& block, const DamageResult& result) {
    StatusManager::Instance()->AddMechDamageScore(result.mechs, result.block, Block::m2r(block.addr()));
}

Ref<UnitCtrl> PlaceChargedUnit(const UnitDataPtr& unit, const Ref<BlockCtrl>& block) {
    if (!unit || !block || block->IsKilled() || block->IsAttachSomeUnify()) return nullptr;
    return Stage().CreateChargedUnit(unit, *block, Block::InterType::Instant);
}

UnitDataPtr CheapestDeckUnit(Block::Color color) {
    constexpr int anyCost = 99;
    const auto units = DeckManager::Instance()->GetSummonUnits(color, anyCost, 0);
    // FindMin needs at least one unit, hence the test.
    return units.empty() ? nullptr : FindMin(units, &UnitData::costDiff);
}

}  // namespace hx
