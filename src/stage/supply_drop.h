#pragma once

#include "stage/stage_manager.h"

namespace hx {

// Works out, in one frame and without physics, where every block falls and which new ones enter. It only orders the
// moves; they play when the stage flushes them.
class StageManager::SupplyDrop {
public:
    explicit SupplyDrop(StageManager& stage);

    void Run();

private:
    // A block that can fill a gap, and the index of its node.
    struct Source {
        Ref<BlockCtrl> block;
        int node = 0;
    };

    bool FallAlong(const Route& route);
    Source FindSource(const Route& route, int gap);
    Ref<BlockCtrl> Emit(Block::IVector2 cell);
    void Fall(const Route& route, const Source& source, int gap);
    bool SlipOne();
    bool MayMove(const BlockCtrl& block, Block::IVector2 to, bool slipDown) const;
    void Move(BlockCtrl& block, Block::IVector2 to);
    void SpawnGoalMech();
    void SpawnCoin();
    int CountMechs(const MechType& type);
    Ref<MechCtrl> PlaceOnNewBlock(const MechData* mechData, Block::InterType inter);
    BlockCtrl*& At(Block::IVector2 cell) { return grid.at(cell.x).at(cell.y); }

    StageManager& stage;
    // The live block of each cell, as the moves ordered so far leave it.
    std::array<std::array<BlockCtrl*, Block::fieldH>, Block::fieldW> grid{};
    std::set<std::pair<const BlockCtrl*, Block::IVector2>> cellsLeft;
    // Those made in the current pass.
    Blocks newBlocks;
};

}  // namespace hx
