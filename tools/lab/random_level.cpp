/*
 * Makes a random level out of the dice it is given. MakeRandomLevel draws the moves, the outline
 * and the colours, lets a MapMaker strew blocks and mechs over the cells, and picks goals that
 * partly follow from the mechs drawn. Every choice comes from the same dice, so the order of the
 * draws is part of the result: one draw more or less changes all that follow for a seed.
 */
#include "lab/random_level.h"

#include "board/mech_db.h"
#include "data/level_map_data.h"
#include "data/master_manager.h"
#include "data/norma_data.h"
#include "framework/collections.h"

namespace hx::lab {
namespace {

// The letters of a cell's four layers.
using Pile = std::array<std::string, 4>;

constexpr int cellCount = Block::fieldW * Block::fieldH;
constexpr size_t mid = size_t(MapLayer::Mid);
// Strings and not chars, since the full-width letters take several bytes in UTF-8. Each row has
// the colours in the same order, so an index below the colour count picks a colour that is in
// play.
constexpr const char* coloredLetters[][Block::colorNum] = {{"r", "g", "b", "y", "p", "o"},
                                                           {"R", "G", "B", "Y", "P", "O"},
                                                           {"ｒ", "ｇ", "ｂ", "ｙ", "ｐ", "ｏ"},
                                                           {"Ｒ", "Ｇ", "Ｂ", "Ｙ", "Ｐ", "Ｏ"}};
const Pile plain{"_", "_", "_", "_"};
const Pile outside{"=", "=", "=", "="};

// Keeps the cells in one flat array, counted from the lowest row. The dice are held by reference
// and have to outlive the maker.
class MapMaker {
public:
    explicit MapMaker(Dice& dice) : dice(dice) { piles.fill(plain); }

    // Fixed blocks, units, empty cells and cells outside the field.
    void StrewBasics(int colorCount) {
        // The right side of an assignment is evaluated first, so the letter is drawn before the
        // cell. The same cell can come up twice, which makes these counts upper limits.
        for (int i = Sometimes(8); i > 0; --i) AnyPile()[mid] = dice.AnyOf(coloredLetters)[dice.Range(0, colorCount)];
        for (int i = Sometimes(5); i > 0; --i) AnyPile()[mid] = "~";
        // This comes last because it replaces all four layers. An earlier place would let blocks
        // be written onto cells outside the field.
        for (int i = Sometimes(6); i > 0; --i) AnyPile() = outside;
    }

    // A hole has nothing else on its cell.
    void Strew(const MechData& mech) {
        for (int i = dice.Range(1, mech.dieterm ? 3 : 12); i > 0; --i) {
            Pile& pile = AnyPile();
            // A cell that does not fit is skipped without a new draw, so fewer mechs may land than
            // were drawn, even none.
            if (pile == outside || Contains(holes, &pile) || (mech.hole && pile != plain)) continue;
            pile[size_t(mech.layer)] = mech.letter;
            // The pointer stays good because piles is a fixed array inside the maker, but a copied
            // maker would still point into the first one.
            if (mech.hole) holes.push_back(&pile);
        }
    }

    void LinkPortal(const MechData& exit) {
        // The exit and its portal share a number: an exit type ending in 3 is paired with
        // "Portal3", which the database has to contain.
        const MechType type(Format("Portal{0}", exit.type.SuffixNum()));
        const MechData& portal = *MasterManager::Instance()->mechDb->GetMechDataFromType(type);
        // The assignment wipes the cell and returns it, so the end of the portal is the only thing
        // on it.
        for (const MechData* end : {&exit, &portal}) (AnyPile() = plain)[size_t(end->layer)] = end->letter;
    }

    std::vector<std::string> Rows() const {
        std::vector<std::string> rows(Block::fieldH);
        for (int i = 0; i < cellCount; ++i) {
            const Pile& pile = piles[i];
            // Cell 0 belongs to the lowest row, but map text starts with the highest. Cells 0 to
            // fieldW - 1 therefore go into the last string, and the next fieldW into the one
            // above.
            rows[Block::fieldH - 1 - i / Block::fieldW] += "[" + pile[0] + pile[1] + pile[2] + pile[3] + "]";
        }
        return rows;
    }

private:
    // Range leaves out its upper end, hence the + 1: Sometimes(8) is either 0 or a number from 1
    // to 8.
    int Sometimes(int most) { return dice.OneIn(2) ? dice.Range(1, most + 1) : 0; }
    Pile& AnyPile() { return piles[dice.Range(0, cellCount)]; }

    Dice& dice;
    std::array<Pile, cellCount> piles;
    std::vector<const Pile*> holes;
};

bool IsMechTarget(NormaTarget target) { return EnumName(target).starts_with("Mech_"); }

LevelDraft::Goal AnyGoalWithoutMechs(Dice& dice) {
    const auto targets = Where(EnumValues<NormaTarget>(),
                               [](NormaTarget target) { return target != NormaTarget::None && !IsMechTarget(target); });
    const std::string target(EnumName(dice.AnyOf(targets)));
    // Block goals ask for 5 to 29, the others for 1 or 2.
    return {target, target.starts_with("Block_") ? dice.Range(5, 30) : dice.Range(1, 3)};
}

}  // namespace

LevelDraft MakeRandomLevel(Dice& dice) {
    LevelDraft level{.moves = dice.Range(6, 21), .hasModeSkills = true};
    level.outline = EnumName(dice.AnyOf(EnumValues<LevelMapTemplate::Type>()));
    const int colorCount = dice.Range(3, Block::colorNum + 1);
    // Colours beyond the count get the weight 0. With four colours the weights may be 2, 1, 3, 1,
    // 0, 0.
    for (int i = 0; i < Block::colorNum; ++i) level.weights[i] = i < colorCount ? dice.Range(1, 4) : 0;

    MapMaker map(dice);
    map.StrewBasics(colorCount);
    for (int kinds = dice.Range(1, 7); kinds > 0; --kinds) {
        const MechData& mech = dice.AnyOf(MasterManager::Instance()->mechDb->mechDb());
        // A portal is placed only together with its exit, by LinkPortal. Drawing one alone uses up
        // a turn and adds nothing.
        if (mech.portal) continue;
        mech.exit ? map.LinkPortal(mech) : map.Strew(mech);
        const std::string target = Format("Mech_{0}", mech.group);
        // Only a mech whose group has a NormaTarget can be a goal. The number is drawn only when
        // the goal is added, so both tests affect the later draws too.
        if (level.goals.size() < 2 && ParseEnum<NormaTarget>(target)) level.goals.push_back({target, dice.Range(0, 4)});
    }
    // Ensures at least one goal, and leaves a level with three at most.
    if (level.goals.empty() || dice.OneIn(2)) level.goals.push_back(AnyGoalWithoutMechs(dice));
    level.rows = map.Rows();
    return level;
}

}  // namespace hx::lab
