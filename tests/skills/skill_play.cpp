/*
 * Builds a stage around one red skill and reports what that skill does to the board. The turn
 * methods make a move, then Watch surveys the cells when the skill is decided and again when it is
 * finished, and gives the difference. Watch returns before the board has come to rest, so a caller
 * settles it before the next move.
 */
#include "skills/skill_play.h"

#include "flow/screens/hud_canvas.h"
#include "stage/deck_manager.h"

namespace hx {
namespace {

constexpr int topRow = Block::fieldH - 1;

// Pads the given rows from above: with topRow 8 and one row, seven empty rows and the red one make
// nine. Takes at most topRow rows, as the subtraction is unsigned.
Play::Level LevelOf(std::vector<std::string> rows, std::vector<Play::Level::Goal> goals) {
    rows.insert(rows.begin(), topRow - rows.size(), "");
    rows.insert(rows.begin(), "rrrrrrrrr");
    if (goals.empty()) goals.push_back({"Block_Green", 999});
    return {.rows = rows, .goals = goals, .hasModeSkills = true};
}

}  // namespace

SkillPlay::SkillPlay(const std::string& className, std::vector<std::string> rows,
                     const std::function<void(Play&)>& prepare, std::vector<Level::Goal> goals, uint64_t seed,
                     std::shared_ptr<AudioDevice> audio)
    : Play(
          LevelOf(std::move(rows), std::move(goals)),
          [&](Play& play) {
              play.Equip({className});
              if (prepare) prepare(play);
          },
          seed, std::move(audio)) {}

Changes SkillPlay::StartMode() {
    TouchCell({0, topRow});
    return Watch(LeaderSkill());
}

// Three green blocks as high up as there is room, so that little falls.
Changes SkillPlay::NextTurn() {
    Settle();
    TouchCell(PaintFreeRow(3, Block::Color::Green));
    return Watch(LeaderSkill());
}

Changes SkillPlay::Watch(Ref<Skill> skill, const std::function<void()>& eachFrame) {
    StepUntil([&] { return skill->isDecided(); }, "decide the skill");
    const auto before = Survey();
    StepUntil(
        [&] {
            if (eachFrame) eachFrame();
            return !skill || !skill->isDecided();
        },
        "finish the skill");

    Changes changes;
    // isAlone is left out, since it can change through a neighbour while the block itself stays as
    // it was.
    const auto key = [](const Spot& spot) {
        return std::tie(spot.block, spot.color, spot.isDying, spot.unit, spot.hearts, spot.mechs);
    };
    auto after = Survey();
    for (const auto& [cell, spot] : before) {
        // A cell that has lost its block counts as dying with everything else empty, so it differs
        // from before. Cells filled only afterwards are not reported.
        if (!after.contains(cell)) after[cell].isDying = true;
        if (key(spot) != key(after[cell])) changes.push_back({cell, spot, after[cell]});
    }
    return changes;
}

std::map<Play::Cell, Spot> SkillPlay::Survey() const {
    std::map<Cell, Spot> spots;
    for (const auto& block : stage().BLOCKS) {
        if (!block) continue;
        const auto isAlike = [&](const auto& other) { return other->color == block->color && !other->IsAnyAttach(); };
        Spot& spot = spots[block->addr()];
        spot.block = block;
        spot.color = block->color;
        spot.isAlone = !block->IsAnyAttach() && std::ranges::none_of(stage().SearchAroundBlocks(block), isAlike);
        spot.isDying = block->IsKilled();
        spot.unit = block->GetAttachUnit();
        spot.hearts = spot.unit ? spot.unit->heart : 0;
        // Each point of damage adds a dash, so a mech hit twice ends in two dashes, and a hit that
        // leaves it whole still shows as a change.
        for (const auto& mech : block->attachMechs) {
            if (mech && !mech->IsKilled())
                spot.mechs += mech->type().ToString() + std::string(size_t(mech->damage), '-');
        }
    }
    return spots;
}

// The colour must have a unit in the deck, as the result of GetUnit is dereferenced.
Ref<Skill> SkillPlay::LeaderSkill(Block::Color color) {
    return HUDCanvas::Instance()->GetLSkill(DeckManager::Instance()->GetUnit(color)->className);
}

Play::Cell SkillPlay::PaintFreeRow(int length, Block::Color color) {
    for (int y = topRow; y >= 0; --y) {
        int free = 0;
        for (int x = 0; x < Block::fieldW; ++x) {
            // An attachment restarts the count. For length 3 on a clear row, free reaches 3 at x =
            // 2, cells 2, 1 and 0 are painted and the middle is 2 - 1 = 1.
            free = BlockAt({x, y}).IsAnyAttach() ? 0 : free + 1;
            if (free < length) continue;
            for (int i = 0; i < length; ++i) BlockAt({x - i, y}).Change(DeckManager::Instance()->GetUnit(color));
            stage().UpdateBlockClusterInfo();
            return {x - length / 2, y};
        }
    }
    throw std::runtime_error("no row has room");
}

std::vector<Play::Cell> SkillPlay::Row(int y, int length) {
    std::vector<Cell> cells;
    for (int x = 0; x < length; ++x) cells.push_back({x, y});
    return cells;
}

std::vector<Block::IVector2> CellsOf(const Changes& changes) {
    std::vector<Block::IVector2> cells;
    for (const SpotChange& change : changes) cells.push_back(change.cell);
    return cells;
}

}  // namespace hx
