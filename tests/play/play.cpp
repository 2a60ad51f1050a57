/*
 * Turns a few short rows into a full board, starts a stage with it and lets tests act on it by
 * touch. The constructor boots the game, applies the caller's settings, then loads the level and
 * settles. Later actions go through the driver and end in the same Settle, which checks the board
 * when it waits for a move. The queries read the managers of the running stage and keep no copy.
 */
#include "play/play.h"

#include "engine/core/text_scan.h"
#include "flow/front_canvas.h"
#include "lab/board_check.h"

namespace hx {
namespace {

// A cell is a group of letters in brackets, or one letter of any number of bytes.
std::vector<std::string> SplitCells(const std::string& row) {
    std::vector<std::string> cells;
    for (const char byte : row) {
        // A group stays open until its last byte is a closing bracket, so "r[_sG_]" gives two
        // cells. A letter's further bytes do not start a character and join the cell before them.
        const bool isInBrackets = !cells.empty() && cells.back().front() == '[' && cells.back().back() != ']';
        if (!isInBrackets && StartsCharacter(byte)) cells.emplace_back();
        cells.back() += byte;
    }
    return cells;
}

// Three colours can tile the grid without any two neighbours alike.
char FillerAt(int x, int y) {
    if (x == Block::fieldW - 1 && y >= Block::fieldH - 3) return 'o';
    // The halved x makes up for the offset of every other column. (0, 1) gives p, between b and y
    // above and below it and in the next column.
    return "byp"[(x + x / 2 + 2 * y) % 3];
}

std::vector<std::string> FilledRows(std::vector<std::string> rows) {
    // There may be no more than fieldH rows, as the unsigned difference would wrap.
    rows.insert(rows.begin(), Block::fieldH - rows.size(), "");
    int y = Block::fieldH;
    for (std::string& row : rows) {
        --y;
        auto cells = SplitCells(std::exchange(row, ""));
        cells.resize(Block::fieldW, ".");
        for (int x = 0; x < Block::fieldW; ++x) {
            // Dots inside brackets are filled as well: "[__.C]" at (0, 6) becomes "[__bC]".
            std::ranges::replace(cells[x], '.', FillerAt(x, y));
            row += cells[x];
        }
    }
    return rows;
}

}  // namespace

Play::Play(Level level, const std::function<void(Play&)>& prepare, uint64_t seed, std::shared_ptr<AudioDevice> audio)
    : StageDriver({.seed = seed, .audio = std::move(audio)}) {
    Boot();
    // The settings need the booted game, and must be in place before the level starts.
    if (prepare) prepare(*this);
    level.rows = FilledRows(level.rows);
    StartLevel(AddLevel(level.ToJson()));
    Settle();
}

void Play::TapCell(Cell cell) {
    TouchCell(cell);
    Settle();
}

void Play::Trace(const std::vector<Cell>& cells) {
    DragOver(cells);
    Settle();
}

void Play::UseBooster(std::string_view className, std::optional<Cell> cell) {
    PickBooster(className);
    if (cell) TouchCell(*cell);
    Settle();
}

void Play::Settle() {
    // The base is named because a plain call would come back here without end.
    StageDriver::Settle();
    if (IsAwaitingMove()) EXPECT_THAT(lab::FindBoardFaults(), testing::IsEmpty());
}

std::vector<Play::Cell> Play::UnitCells() const {
    std::vector<Cell> cells;
    for (const auto& block : stage().BLOCKS) {
        if (block->IsAttachUnit()) cells.push_back(block->addr());
    }
    std::ranges::sort(cells);
    return cells;
}

std::vector<std::string> Play::MechsAt(Cell cell) const {
    std::vector<std::string> types;
    for (const auto& mech : stage().SearchBlock(cell.x, cell.y, false, true)->GetAttachMechs(MechType::None())) {
        types.push_back(mech->type().ToString());
    }
    return types;
}

bool Play::IsWon() const { return FrontCanvas::Instance()->IsMode(FrontCanvas::Mode::Success); }

bool Play::IsLost() const { return FrontCanvas::Instance()->IsMode(FrontCanvas::Mode::Continue); }

}  // namespace hx
