#pragma once

#include <memory>

#include "engine/core/routine.h"
#include "skills/targets.h"

// What skills do to the blocks they have chosen. A block that has gone in the meantime is passed over.
namespace hx {

struct DamageResult;
struct UnitData;

// One point of colourless damage, and its score. A deadly strike kills a unit outright, and without its blast.
void Strike(const Ref<BlockCtrl>& block, bool deadly = false);
void Strike(const Blocks& blocks);
// Strikes whatever live blocks stand on these blocks' cells now.
void StrikeCells(const Blocks& blocks, bool deadly = false);
// One after the other, over about so many seconds.
Routine StrikeInTurn(Blocks blocks, float seconds);
// Gives the score for a hit that a block has taken.
void ScoreHit(const BlockCtrl& block, const DamageResult& result);

// Stands a fully charged unit on a block that is neither dying nor taken. Null when it did not.
Ref<UnitCtrl> PlaceChargedUnit(const std::shared_ptr<UnitData>& unit, const Ref<BlockCtrl>& block);
// Null when the deck has no unit of the colour.
std::shared_ptr<UnitData> CheapestDeckUnit(Block::Color color);

}  // namespace hx
