#include "stage/supply_drop.h"

#include <algorithm>

#include "board/block_ctrl.h"
#include "board/mech_ctrl.h"
#include "board/mech_db.h"
#include "data/game_env.h"
#include "data/master_manager.h"
#include "data/player_data_manager.h"
#include "engine/prelude.h"
#include "stage/status_manager.h"

namespace hx {
namespace {

constexpr int passLimit = 730;

const MechData* MechOfType(const MechType& type) {
    return MasterManager::Instance()->mechDb->GetMechDataFromType(type);
}

}  // namespace

StageManager::SupplyDrop::SupplyDrop(StageManager& stage) : stage(stage) {
    for (const auto& block : stage.BLOCKS) At(block->addr()) = block.Get();
}

void StageManager::SupplyDrop::Run() {
    const bool slips = !GameEnv::Instance()->isNoSlipDown;
    bool hasMoved = true;
    for (int pass = 0; hasMoved && pass < passLimit; ++pass) {
        hasMoved = false;
        newBlocks.clear();
        for (const Route& route : stage.DROP_ROUTE_MAP) hasMoved |= FallAlong(route);
        if (slips) hasMoved |= SlipOne();
        SpawnGoalMech();
        SpawnCoin();
    }
}

bool StageManager::SupplyDrop::FallAlong(const Route& route) {
    bool hasMoved = false;
    for (int gap = 0; gap < std::ssize(route); ++gap) {
        if (At(route[gap].addr)) continue;
        if (const Source source = FindSource(route, gap); source.block) {
            Fall(route, source, gap);
            hasMoved = true;
        }
    }
    return hasMoved;
}

// The head of a route is an emitter unless it lies under a ceiling, so only then does the search run out.
StageManager::SupplyDrop::Source StageManager::SupplyDrop::FindSource(const Route& route, int gap) {
    for (int node = gap; node < std::ssize(route); ++node) {
        const Block::IVector2 cell = route[node].addr;
        BlockCtrl* block = At(cell);
        if (!block && route[node].emitter()) return {Emit(cell), node};
        if (!block) continue;
        if (MayMove(*block, route[gap].addr, false)) return {block, node};
        if (!block->IsAttachMechEmitter()) break;
        Log::Warning("found Emitter by mech:i{0}/{1}:{2}", gap, route.size(), cell);
        return {Emit(cell), node};
    }
    return {};
}

Ref<BlockCtrl> StageManager::SupplyDrop::Emit(Block::IVector2 cell) {
    return newBlocks.emplace_back(stage.CreateRandomBlockByDesign(cell.x, cell.y));
}

// A bound mech that has lost its block catches the first one that falls through its cell.
void StageManager::SupplyDrop::Fall(const Route& route, const Source& source, int gap) {
    for (int node = source.node - 1; node >= gap; --node) {
        const auto mech = stage.SearchMech(route[node].addr);
        if (!mech || mech->IsKilled() || !mech->bind()) continue;
        Move(*source.block, route[node].addr);
        source.block->AddAttachMech(mech);
        Log::Info("catch {0}->{1}->{2}", source.node, node, gap);
        return;
    }
    Move(*source.block, route[gap].addr);
}

// One slip a pass, from alternating sides, so that straight falls come first and heaps stay even.
bool StageManager::SupplyDrop::SlipOne() {
    for (const Route& route : stage.DROP_ROUTE_MAP) {
        for (const DropRoute& node : route) {
            if (At(node.addr)) continue;
            for (const int side : {stage.isSlipDownFlip, 1 - stage.isSlipDownFlip}) {
                BlockCtrl* block = node.lr[side] ? At(stage.GetDropRouteMapAddr(*node.lr[side])) : nullptr;
                if (!block || !MayMove(*block, node.addr, true)) continue;
                stage.isSlipDownFlip = 1 - side;
                Move(*block, node.addr);
                return true;
            }
        }
    }
    return false;
}

// Portals can lead in a circle. A block never goes back to a cell that it has left, or it would not come to rest.
bool StageManager::SupplyDrop::MayMove(const BlockCtrl& block, Block::IVector2 to, bool slipDown) const {
    return stage.CheckDropBlock(block, slipDown) && !cellsLeft.contains({&block, to});
}

void StageManager::SupplyDrop::Move(BlockCtrl& block, Block::IVector2 to) {
    cellsLeft.insert({&block, block.addr()});
    if (At(block.addr()) == &block) At(block.addr()) = nullptr;
    At(to) = &block;
    // A new block is on its way to the cell that it was made for already.
    if (block.addr() != to) block.TransitMove(to.x, to.y, Block::InterType::Gravity, false);
}

void StageManager::SupplyDrop::SpawnGoalMech() {
    const auto status = StatusManager::Instance();
    if (newBlocks.empty() || !status->IsRemainNormaSpawnMech()) return;
    for (const MechType& type : status->GetRemainNormaSpawnMechTypes()) {
        if (CountMechs(type) > 0) continue;
        const auto mech = PlaceOnNewBlock(MechOfType(type), Block::InterType::Gravity);
        Log::Info("Spawn Mech : {0},{1} <= {2},{3}", mech->mx, mech->my, mech->baseBlock->mx, mech->baseBlock->my);
        return;
    }
}

void StageManager::SupplyDrop::SpawnCoin() {
    if (newBlocks.empty() || !PlayerDataManager::Instance()->isCoinDrop()) return;
    if (!stage.CalcSpawnCoinRate(int(newBlocks.size()), CountMechs(MechType::Coin()))) return;
    const MechData* coin = MechOfType(MechType::Coin());
    PlaceOnNewBlock(coin, coin->appear);
}

int StageManager::SupplyDrop::CountMechs(const MechType& type) {
    std::erase(stage.MECHS, nullptr);
    return int(std::ranges::count(stage.MECHS, type, [](const auto& mech) { return mech->type(); }));
}

// A mech that does not travel with its block would never be brought down by it.
Ref<MechCtrl> StageManager::SupplyDrop::PlaceOnNewBlock(const MechData* mechData, Block::InterType inter) {
    const auto chosen = newBlocks.begin() + Random::Range(0, int(newBlocks.size()));
    const auto mech = stage.CreateMech(mechData);
    mech->InitFieldMech((*chosen)->mx, (*chosen)->my, mechData->together() ? inter : Block::InterType::Instant);
    (*chosen)->AddAttachMech(mech);
    newBlocks.erase(chosen);
    return mech;
}

}  // namespace hx
