/*
 * Sends a waiting bat to a random unit of another colour, kills it and turns its hearts into
 * moves. PerchBat places the bat during the preview, and MakeEffect flies that same object, so the
 * preview has to come first.
 */
#include "skills/units/doracula.h"

#include "board/block_ctrl.h"
#include "engine/core/log.h"
#include "engine/json/archive.h"
#include "framework/collections.h"
#include "skills/strikes.h"
#include "stage/stage_manager.h"
#include "stage/status_manager.h"

namespace hx {

void DoraculaData::OwnFields(Archive& a) {
    a.Required("bat", bat);
    a("batEase", batEase);
    a("batDuration", batDuration);
    a("movesRecoveryRate", movesRecoveryRate);
}

void BatSkill::Prepare() { targetTransform = Stage().object(); }

void BatSkill::PerchBat(const Template& recipe) {
    RemoveEffects();
    bat = SpawnEffect(recipe);
    bat->position = Block::m2r(Block::fieldW - 1, Block::fieldH - 1);
}

Routine Doracula::MakeEffect() {
    const auto units = Where(UnitsOnBoard(), [this](const Ref<UnitCtrl>& unit) { return unit->color() != color(); });
    Log::Info("ユニットの数: {0}", units.size());

    if (!units.empty()) {
        const Ref<UnitCtrl> target = Random::AnyOf(units);
        targetBlock = target->baseBlock;
        co_await Fly(bat, targetBlock->addr(), Data().batDuration, Data().batEase);

        // The flight takes time, so the unit is tested again. Its hearts are read before the
        // strike kills it: 3 hearts at a rate of 2 give 6 moves.
        const int hearts = target ? target->heart : 0;
        Strike(targetBlock, /*deadly=*/true);
        StatusManager::Instance()->IncMoves(Data().movesRecoveryRate * hearts);
    }
    co_yield 0.3f;
}

}  // namespace hx
