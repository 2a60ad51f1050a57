/*
 * Puts charged units on blocks picked through the target queries, with PlaceChargedUnit doing the
 * placing and no wait in between. CloneSkill and Issun copy their own unit. Kaguya takes one from
 * the deck at the price of a colour group, and damages the rest of that group once the unit
 * stands.
 */
#include "skills/units/charged_copies.h"

#include "board/block_ctrl.h"
#include "data/game_env.h"
#include "engine/json/archive.h"
#include "framework/collections.h"
#include "skills/strikes.h"
#include "stage/deck_manager.h"
#include "stage/stage_manager.h"
#include "stage/status_manager.h"

namespace hx {

void IssunData::OwnFields(Archive& a) { a("unitNum", unitNum); }

void KaguyaData::OwnFields(Archive& a) { a("最低ピース数", 最低ピース数); }

Routine CloneSkill::MakeEffect() {
    const auto isChosen = [this](const BlockCtrl& block) { return IsIsolated(block) && block.color == color(); };
    for (const auto& block : BlocksWhere(isChosen)) PlaceChargedUnit(unitData, block);
    co_return;
}

Routine Issun::MakeEffect() {
    const Blocks targets = TakeFirstKind(Data().unitNum, {IsIsolated, IsFreeMana});
    for (const auto& block : targets) PlaceChargedUnit(unitData, block);
    co_return;
}

Routine Kaguya::MakeEffect() {
    const auto chosen = PickOne(BlocksWhere([this](const BlockCtrl& block) {
        return block.color == color() && IsMana(block) && block.IsEnoughSameColorCluster(Data().最低ピース数);
    }));
    if (!chosen) co_return;
    // Copied, so that the loop below keeps its list whatever placing and damage do to the cluster.
    const Blocks group = chosen->sameColorCluster->members;

    const auto env = GameEnv::Instance();
    // A small group still pays the minimum: 2 blocks with numSGMin at 3 give a cost of 3.
    const int cost = std::max(int(group.size()), env->numSGMin);
    const auto affordable = DeckManager::Instance()->GetSummonUnits(color(), cost, env->numUniUnitCost);
    if (affordable.empty()) co_return;
    const auto unit = PlaceChargedUnit(FindMax(affordable, &UnitData::costDiff), chosen);
    if (!unit) co_return;
    Stage().CreateEffectAppear(unit);

    const auto status = StatusManager::Instance();
    for (const auto& member : group) {
        // The chosen block now carries the unit and is spared, but the block score below still
        // counts it.
        if (!member || member == chosen) continue;
        status->AddMechDamageScore(member->Damage(1, unit).mechs, false, Block::m2r(member->addr()));
    }
    status->AddBlockScore(int(group.size()), Block::m2r(chosen->addr()));
}

}  // namespace hx
