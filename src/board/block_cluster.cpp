/*
 * Numbers clusters from a counter that is raised before use, so from 1 the next is 2, and takes a
 * cluster's colour from its first member, or Colorless without one.
 */
#include "board/block_cluster.h"

#include "board/block_ctrl.h"
#include "engine/core/local.h"

namespace hx {

int BlockCulsterId::GetNewID() { return ++Local<BlockCulsterId>().id; }

Block::Color BlockCluster::color() const {
    return !members.empty() && members.front() ? members.front()->color : Block::Color::Colorless;
}

}  // namespace hx
