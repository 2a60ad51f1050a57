#pragma once

#include <vector>

#include "data/block.h"
#include "engine/core/ref.h"

namespace hx {

class BlockCtrl;

// Numbers the clusters of a run.
struct BlockCulsterId {
    int id = 1;

    static int GetNewID();
};

// Connected blocks that the stage treats as one: those of one colour, or those that carry charged units.
struct BlockCluster {
    int id = BlockCulsterId::GetNewID();
    std::vector<Ref<BlockCtrl>> members;
    // Its units have been searched for shapes.
    bool used = false;
    // At least one member can be tapped.
    bool tappable = false;

    int count() const { return int(members.size()); }
    // That of the first member.
    Block::Color color() const;
    void Add(Ref<BlockCtrl> add) { members.push_back(std::move(add)); }
};

}  // namespace hx
