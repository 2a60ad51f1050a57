#include <algorithm>
#include <stdexcept>

#include "board/block_ctrl.h"
#include "board/mech_ctrl.h"
#include "data/game_env.h"
#include "engine/prelude.h"
#include "framework/collections.h"
#include "stage/stage_manager.h"
#include "stage/supply_drop.h"

namespace hx {
namespace {

constexpr int intervalLimit = 99;

// The ticks at which new blocks pass each cell.
using Timeline = std::set<std::pair<Block::IVector2, int>>;

// Gives a new block the first interval at which its start cell is free, and books its way.
int BookFall(const BlockCtrl& block, Timeline& timelineMap) {
    const auto& route = block.CalcMoveRoute();
    int interval = 0;
    while (!route.empty() && timelineMap.contains({route.front(), -interval})) {
        if (++interval > intervalLimit) throw std::runtime_error("CalcHowToMove Loop error!");
    }
    int tick = -interval;
    for (const auto cell : route) timelineMap.insert({cell, tick++});
    return interval;
}

}  // namespace

Routine StageManager::PseudoPhysicsSupplyDrop() {
    std::ranges::stable_sort(BLOCKS, {}, [](const auto& block) { return block->my; });
    SupplyDrop(*this).Run();
    RenewPlaceholders();
    ReattachMechs();
    GravityMoveFlush();
    phase(Phase::PseudoPhysicsSupplyDropWait);
    co_return;
}

bool StageManager::CheckDropBlock(const BlockCtrl& block, bool slipDown) const {
    if (block.IsAttachMechLevitateWith()) return false;
    if (block.IsAttachUnit() && GameEnv::Instance()->isLevitateUnit) return false;
    return !slipDown || !block.IsAttachSomeNoSlip();
}

bool StageManager::CalcSpawnCoinRate(int blockCount, int coinCount) {
    const auto env = GameEnv::Instance();
    if (blockCount <= 0 || (coinCount > 0 && env->isCoinNeverDup)) return false;
    const int odds = env->numCoinDenominator - countNotSpawnCoin;
    const bool spawns = odds <= 0 || Random::Range(0, odds) < blockCount;
    Log::Info("CalcSpawnCoinRate({0}), {1}, coinDenominator:{2}, countNotSpawnCoin:{3}", blockCount, spawns,
              env->numCoinDenominator, countNotSpawnCoin);
    countNotSpawnCoin = spawns ? 0 : countNotSpawnCoin + blockCount;
    return spawns;
}

// Every cell of the field that has no live block holds a placeholder. One that is still needed is kept.
void StageManager::RenewPlaceholders() {
    for (const auto& placeholder : std::exchange(VBLOCKS, {})) {
        if (!placeholder) continue;
        if (placeholder->IsIdle() && !SearchBlock(placeholder->addr())) {
            VBLOCKS.push_back(placeholder);
        } else {
            placeholder->Vanish(true);
        }
    }
    for (const auto cell : fieldAddrs) {
        if (SearchBlock(cell.x, cell.y, false, true)) continue;
        CreateBlock(std::nullopt, cell.x, cell.y, false, true)->TransitMoveFix(false, false);
    }
}

// Mechs that do not travel pass to the block that now stands on their cell.
void StageManager::ReattachMechs() {
    for (const auto& block : BLOCKS) {
        if (!block->IsAttachMech()) continue;
        for (const auto& mech : block->GetAttachMechs(MechType::None())) {
            if (mech->addr() != block->addr()) block->RemoveAttachMech(mech);
        }
    }
    std::erase_if(MECHS, [](const auto& mech) { return !mech || mech->IsKilled() || mech->IsVanished(); });
    for (const auto& mech : MECHS) {
        if (const auto block = SearchBlock(mech->mx, mech->my, false, true)) block->AddAttachMech(mech);
    }
}

// New blocks that enter through one cell queue up there, the one with the longest fall first.
void StageManager::CalcHowToMove() {
    std::erase(BLOCKS, nullptr);
    Blocks falling = Where(BLOCKS, [](const auto& block) { return block->moveDist() > 0; });
    std::ranges::stable_sort(falling, std::greater{}, [](const auto& block) { return block->moveDist(); });

    Timeline timelineMap;
    intervalMax = 0;
    for (const auto& block : falling) {
        const int interval = block->firstMove ? BookFall(*block, timelineMap) : 0;
        block->SetMoveInterval(interval);
        intervalMax = std::max(intervalMax, interval);
    }
}

void StageManager::GravityMoveFlush() {
    CalcHowToMove();
    for (const auto& block : BLOCKS) block->TransitMoveFlush(intervalMax);
}

}  // namespace hx
