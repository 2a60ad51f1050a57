/*
 * Groups touching blocks into clusters by flood fill, once by colour and once for units that are
 * going off. UpdateBlockClusterInfo rebuilds both lists from nothing, and each block points back
 * to its cluster through one field per kind, so it can be in one of each. GetPlayableClusters then
 * picks the colour clusters that can be played.
 */
#include <algorithm>

#include "board/block_cluster.h"
#include "board/block_ctrl.h"
#include "data/game_env.h"
#include "framework/collections.h"
#include "stage/stage_manager.h"

namespace hx {
namespace {

using ClusterPtr = std::shared_ptr<BlockCluster>;
using ClusterField = ClusterPtr BlockCtrl::*;

template <class Test>
void Fill(const StageManager& stage, BlockCtrl& block, const ClusterPtr& cluster, ClusterField field, Test belongs) {
    // The field doubles as the visited mark, so it must be set before the recursion, or two
    // neighbours would call each other without end.
    block.*field = cluster;
    cluster->Add(block);
    for (const auto cell : Block::GetAroundBlockAddresses(block.addr())) {
        const auto next = stage.SearchBlock(cell);
        if (next && !((*next).*field) && belongs(*next)) Fill(stage, *next, cluster, field, belongs);
    }
}

// Grows a new cluster from the block, unless it has one already or cannot be in any.
template <class Test>
void StartCluster(const StageManager& stage, BlockCtrl& block, StageManager::Clusters& clusters, ClusterField field,
                  Test belongs) {
    if (block.*field || !belongs(block)) return;
    Fill(stage, block, clusters.emplace_back(std::make_shared<BlockCluster>()), field, belongs);
}

}  // namespace

void StageManager::UpdateBlockClusterInfo() {
    // A pointer left from the last pass would count as visited and keep its block out of the new
    // clusters.
    for (const auto& block : BLOCKS) block->sameColorCluster = block->unitCluster = nullptr;
    blockClusters.clear();
    unitClusters.clear();
    for (const auto& block : BLOCKS) {
        StartCluster(*this, *block, blockClusters, &BlockCtrl::sameColorCluster, [&](const BlockCtrl& other) {
            return other.color == block->color && !other.IsAttachSomeNotMana();
        });
        StartCluster(*this, *block, unitClusters, &BlockCtrl::unitCluster, [](const BlockCtrl& other) {
            return other.IsAttachUnitIgnition() && !other.IsAttachMechNotUnitMatch();
        });
    }
    for (const auto& cluster : blockClusters) {
        // One member that can be tapped is enough for the whole cluster.
        cluster->tappable =
            std::ranges::any_of(cluster->members, [](const auto& member) { return !member->IsAttachMechNotTap(); });
    }
    MarkSkillStandBy();
}

StageManager::Clusters StageManager::GetPlayableClusters() const {
    const int least = GameEnv::Instance()->numSGMin;
    // With a minimum of 2, a block that stands alone is left out even if it can be tapped.
    return Where(blockClusters, [&](const auto& cluster) { return cluster->tappable && cluster->count() >= least; });
}

}  // namespace hx
