#pragma once

#include <map>

#include "play/play.h"
#include "skills/skill.h"

namespace hx {

// What stands on a cell.
struct Spot {
    Ref<BlockCtrl> block;
    Block::Color color{};
    // A plain block without a neighbour of its colour.
    bool isAlone = false;
    bool isDying = false;
    Ref<UnitCtrl> unit;
    int hearts = 0;
    // The types of its whole mechs, and the damage that they have taken.
    std::string mechs;
};

struct SpotChange {
    Block::IVector2 cell;
    Spot before, after;
};
using Changes = std::vector<SpotChange>;

// A stage whose red character has the skill to be tried. Its top row is red, and pays for a unit that starts the mode.
class SkillPlay : public Play {
public:
    // The rows are those below the top one, as for Play.
    explicit SkillPlay(const std::string& className, std::vector<std::string> rows = {},
                       const std::function<void(Play&)>& prepare = {}, std::vector<Level::Goal> goals = {},
                       uint64_t seed = 1, std::shared_ptr<AudioDevice> audio = {});

    // Each makes a move, and gives what the mode skill's turn in it did to the board, before anything fell.
    Changes StartMode();
    Changes NextTurn();
    // The same for any skill that is about to be decided. `eachFrame` runs in every frame of its effect.
    Changes Watch(Ref<Skill> skill, const std::function<void()>& eachFrame = {});

    static Ref<Skill> LeaderSkill(Block::Color color = Block::Color::Red);
    // Gives the highest run of so many plain blocks a colour, and tells its middle.
    Cell PaintFreeRow(int length, Block::Color color);
    static std::vector<Cell> Row(int y, int length = Block::fieldW);

private:
    std::map<Cell, Spot> Survey() const;
};

std::vector<Block::IVector2> CellsOf(const Changes& changes);

}  // namespace hx
