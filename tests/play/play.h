#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/block_ctrl.h"
#include "lab/level_draft.h"
#include "lab/stage_driver.h"
#include "stage/stage_manager.h"
#include "stage/status_manager.h"
#include "support/log_watch.h"

namespace hx {

// The whole game in one stage, played by touch. Whenever it has settled, the board is checked for soundness.
//
// The level's rows are the lowest of the field, from the left: {"gg.", "rrr"} has three red blocks on (0, 0) to (2, 0).
// A dot, also as the third letter in brackets, and all that the rows leave out, is a blue, yellow or purple block that
// matches none of its neighbours. So that the board is not shuffled, (8, 6) to (8, 8) are orange unless given.
class Play : public lab::StageDriver {
public:
    using Cell = Block::IVector2;
    using Level = lab::LevelDraft;

    // `prepare` runs before the stage starts, and can set rules, equip units and stock boosters.
    explicit Play(Level level, const std::function<void(Play&)>& prepare = {}, uint64_t seed = 1,
                  std::shared_ptr<AudioDevice> audio = {});

    // Each of these plays to the end of all that it sets off.
    void TapCell(Cell cell);
    void Trace(const std::vector<Cell>& cells);
    // The hammer and the wand take a cell.
    void UseBooster(std::string_view className, std::optional<Cell> cell = std::nullopt);
    void Settle();

    StageManager& stage() const { return *StageManager::Instance(); }
    StatusManager& status() const { return *StatusManager::Instance(); }
    // These two throw when there is none.
    BlockCtrl& BlockAt(Cell cell) const { return *stage().SearchBlock(cell); }
    UnitCtrl& UnitAt(Cell cell) const { return *BlockAt(cell).GetAttachUnit(); }
    bool HasBlock(Cell cell) const { return bool(stage().SearchBlock(cell)); }
    bool HasUnit(Cell cell) const { return HasBlock(cell) && BlockAt(cell).IsAttachUnit(); }
    // The cells that hold units, column by column.
    std::vector<Cell> UnitCells() const;
    // The names of their types, in the order in which they were attached.
    std::vector<std::string> MechsAt(Cell cell) const;
    int GoalLeft(int slot = 0) const { return status().GetNorma(slot); }
    // The result screen of that kind is up.
    bool IsWon() const;
    bool IsLost() const;

    LogWatch log;
};

namespace Block {
inline void PrintTo(IVector2 cell, std::ostream* out) { *out << cell.ToString(); }
}  // namespace Block

}  // namespace hx
