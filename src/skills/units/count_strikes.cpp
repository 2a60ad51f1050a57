/*
 * Strikes a set number of blocks at once, without an effect of its own. The skills differ in the
 * test or the order of preference that they give to the random draw, and each finishes in a single
 * step.
 */
#include "skills/units/count_strikes.h"

#include "board/block_ctrl.h"
#include "engine/json/archive.h"
#include "skills/strikes.h"
#include "stage/stage_manager.h"

namespace hx {
namespace {

// Portals, exits and DieTerm mechs are left out; the last are what Snowqween turns to when this
// test finds nothing.
bool IsMechCell(const BlockCtrl& block) {
    return block.IsAttachMech() && !block.IsAttachMechPortal() && !block.IsAttachMechExit() &&
           !block.IsAttachMechDieTerm();
}

// A portal leads on along the drop route, so the cell below it would be the wrong one.
std::optional<Block::IVector2> PartnerCell(const BlockCtrl& gem) {
    if (gem.IsAttachMechPortal()) return Stage().GetNextAddrFromDropRoute(gem.addr());
    return Block::GetNeighborAddr(Block::Dir6::Down, gem.addr());
}

}  // namespace

void SnowqweenBreakData::OwnFields(Archive& a) { a("除去数_ターン", 除去数_ターン); }

void BluebirdData::OwnFields(Archive& a) { a("除去数_ターン", 除去数_ターン); }

void HamelnData::OwnFields(Archive& a) { a("除去数_ターン", 除去数_ターン); }

void SnowqweenData::OwnFields(Archive& a) { a("破壊数_ターン", 破壊数_ターン); }

Routine SnowqweenBreak::MakeEffect() {
    StrikeCells(TakeBlocks(Data().除去数_ターン, IsIsolated));
    co_return;
}

Routine Bluebird::MakeEffect() {
    StrikeCells(TakeBlocks(Data().除去数_ターン, IsManaOf(color())));
    co_return;
}

Routine Hameln::MakeEffect() {
    StrikeCells(TakeColorFirst(Data().除去数_ターン, color()));
    co_return;
}

Routine Snowqween::MakeEffect() {
    Blocks targets = TakeBlocks(Data().破壊数_ターン, IsMechCell);
    // One mech is enough to leave the gems alone: with a count of 2 and one mech on the board, one
    // block is struck.
    if (targets.empty()) {
        for (const auto& gem : TakeBlocks(Data().破壊数_ターン, &BlockCtrl::IsAttachMechDieTerm)) {
            if (const auto cell = PartnerCell(*gem)) targets.push_back(Stage().SearchBlock(*cell));
        }
    }
    Strike(targets);
    co_return;
}

}  // namespace hx
