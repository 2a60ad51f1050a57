/*
 * Plays each character's skill on a prepared board and checks the cells it changed. Most skills
 * are covered by a table: a case names the character and the board, Patterns judge all the changes
 * together, Traits judge every changed cell, and FirstTurn plays the opening turn and applies
 * both. Separate tests follow later turns, moves and score. The last two use a field that is
 * nearly all walls, where a skill finds few targets or none.
 */
#include <set>

#include "data/master_manager.h"
#include "skills/skill_play.h"
#include "stage/deck_manager.h"

namespace hx {
namespace {

using Cells = std::vector<Block::IVector2>;
using enum Block::Color;

// What can be true of one changed cell.
using Trait = std::function<bool(const SpotChange&)>;
const Trait broke = [](const SpotChange& c) { return c.after.isDying; };
// Built from a copy of broke, so it has to stay below it: globals in one file are initialised from
// top to bottom.
const Trait stands = std::not_fn(broke);
const Trait wasAlone = [](const SpotChange& c) { return c.before.isAlone; };
const Trait wasRed = [](const SpotChange& c) { return c.before.color == Red; };
// The unit must be red and need no more power. A cell may hold no unit, so that is tested first.
const Trait gotRedUnit = [](const SpotChange& c) {
    return c.after.unit && c.after.unit->color() == Red && c.after.unit->GetNeedPower() <= 0;
};
// Matches the beginning of the text, so Glass also covers Glass2, whereas Got wants the whole text
// to be equal. Both keep only the pointer, so they should be given string literals.
Trait Had(const char* mech) {
    return [mech](const SpotChange& c) { return c.before.mechs.starts_with(mech); };
}
Trait Got(const char* mech) {
    return [mech](const SpotChange& c) { return c.after.mechs == mech; };
}

// What can be true of all of them together.
using Pattern = std::function<bool(const Changes&)>;
// Leaving out most asks for an exact number: Count(7) accepts from 7 to max(7, 0) = 7, and
// Count(5, 7) accepts 5, 6 or 7.
Pattern Count(size_t least, size_t most = 0) {
    return [=](const Changes& changes) { return changes.size() >= least && changes.size() <= std::max(least, most); };
}
// The cells can be written in any order, as they are sorted here to match the order of CellsOf.
Pattern Exactly(Cells cells) {
    std::ranges::sort(cells);
    return [cells](const Changes& changes) { return CellsOf(changes) == cells; };
}
// The search needs both lists sorted, and this one is not sorted here, so the cells must be
// written in ascending order, by x and then y.
Pattern Including(const Cells& cells) {
    return [cells](const Changes& changes) { return std::ranges::includes(CellsOf(changes), cells); };
}
bool IsOneColumn(const Changes& changes) {
    // Comparing the two ends is enough because the changes are ordered by x. The size is tested
    // first, so an empty list is never asked for its ends.
    return changes.size() == 9 && changes.front().cell.x == changes.back().cell.x;
}
// It starts at an edge, and steps one column at a time in one direction.
bool IsDiagonal(const Changes& changes) {
    std::set<Block::Dir6> dirs;
    for (size_t i = 1; i < changes.size(); ++i)
        dirs.insert(Block::CheckNeighborDir(changes[i - 1].cell, changes[i].cell));
    // A straight line leaves one direction in the set, and 7 cells make 6 steps. None would mean a
    // gap between two cells, and Up a vertical line.
    return changes.size() >= 7 && dirs.size() == 1 && !dirs.contains(Block::Dir6::None) &&
           !dirs.contains(Block::Dir6::Up);
}
bool IsWedge(const Changes& changes) {
    // Column 4 must be the first or the last one touched, so the wedge opens to one side only. It
    // must also contain {4, 4} and have one of the three accepted sizes.
    const bool isOneSided = changes.front().cell.x == 4 || changes.back().cell.x == 4;
    return isOneSided && Including({{4, 4}})(changes) && std::set<size_t>{15, 19, 21}.contains(changes.size());
}
bool BecameOneColor(const Changes& changes) {
    // An empty list passes as well, so the table pairs this with a Count that asks for at least
    // one cell.
    return std::ranges::all_of(changes,
                               [&](const SpotChange& c) { return c.after.color == changes.front().after.color; });
}
bool KeepsItsBlocks(const Changes& changes) {
    // The same block objects must be there before and after, only in other cells, so none was made
    // or lost.
    return changes.size() > 30 && std::ranges::is_permutation(
                                      changes, changes, {}, [](const auto& c) { return c.before.block; },
                                      [](const auto& c) { return c.after.block; });
}

// Three red blocks that stand alone, and a pair.
const std::vector<std::string> someRed{"r..r..r", "", "", "", "....rr", ""};
// The last string is row 0, which puts the wolf at {4, 0}, the one cell that TheWolfFirst expects.
const std::vector<std::string> wolfAndCrates{"..1...1", "", "[_s._]", "", "....w"};

// The class name and the name together become the test's name, such as Jack_AColumn, so each pair
// must be unique and made of letters, digits or underscores.
struct Case {
    const char* name;
    const char* className;
    std::vector<std::string> rows;
    std::vector<Pattern> all;
    std::vector<Trait> each;
};

// Several cases for one class show its order of preference: Akazukin goes for the wolf if there is
// one, then for the crates, then for any two blocks. The table copies the boards, patterns and
// traits above, so it must stay below them.
const std::vector<Case> cases{
    {"SevenLoneBlocks", "Shirayuki", {}, {Count(7)}, {broke, wasAlone}},
    {"TwoBlocks", "ShirayukiDivision", {}, {Count(2)}, {broke}},
    {"LoneBlocks", "SnowqweenBreak", {}, {Count(12)}, {broke, wasAlone}},
    {"ItsOwnColor", "Bluebird", someRed, {Count(5, 7)}, {broke, wasRed}},
    {"HisOwnColorFirst", "Hameln", someRed, {Count(4)}, {broke, wasRed}},
    {"OthersWhenHisRunShort", "Hameln", {}, {Count(4)}, {broke}},
    {"HerOwnColorFirst", "Matchgirl", someRed, {Exactly({{0, 5}, {3, 5}, {6, 5}, {4, 1}, {5, 1}})}, {broke}},
    {"Mechs", "Snowqween", {"..1...4"}, {Exactly({{2, 0}, {6, 0}})}, {}},
    {"UnderAGem", "Snowqween", {"..d", "", "", ""}, {Exactly({{2, 2}})}, {broke}},
    {"TheWolfFirst", "Akazukin", wolfAndCrates, {Exactly({{4, 0}})}, {Had("Wolf")}},
    {"ThenObstacles", "Akazukin", {"..1...1", "[_s._]"}, {Exactly({{2, 1}, {6, 1}})}, {Had("Wood")}},
    {"ThenAnyBlock", "Akazukin", {}, {Count(2)}, {broke}},
    {"GlassFirst", "Harisenbon", {"..1[__.i]", "[_s._]"}, {Exactly({{0, 0}})}, {Had("Glass")}},
    {"ThenAChainInThorns", "Harisenbon", {"x.1[_t.c]"}, {Exactly({{3, 0}})}, {}},
    {"ThenUnderAGem", "Harisenbon", {"..d", "", "", ""}, {Exactly({{2, 2}})}, {broke}},
    {"TheLowestBlocks", "Kintaro", {"x", "x"}, {Count(9), Including({{0, 2}, {1, 0}, {8, 0}})}, {broke}},
    {"TheDogFirst", "Momotaro", {}, {Exactly(SkillPlay::Row(0))}, {broke}},
    {"AColumn", "Jack", {}, {IsOneColumn}, {}},
    {"AWedge", "Jinn", {}, {IsWedge}, {}},
    {"ADiagonal", "PinoNose", {}, {IsDiagonal}, {}},
    {"ADiagonal", "GokuNyoibou", {}, {IsDiagonal}, {}},
    {"HisColorToAnother", "Neko", someRed, {Count(5, 7), BecameOneColor}, {stands, wasRed}},
    {"ALineToOneColor", "Rapunzel", {}, {Count(2, 4), BecameOneColor}, {stands}},
    {"LoneBlocksChangePlaces", "Alice", {}, {KeepsItsBlocks}, {stands, wasAlone}},
    {"CopiesOnLoneBlocks", "Pino", someRed, {Including({{0, 5}, {3, 5}, {6, 5}})}, {gotRedUnit, wasRed, wasAlone}},
    {"CopiesOnLoneBlocks", "Goku", someRed, {Exactly({{0, 5}, {3, 5}, {6, 5}})}, {gotRedUnit}},
    {"TwoCopies", "Issun", {}, {Count(2)}, {gotRedUnit, wasAlone}},
    {"OneBomb", "Peter", {}, {Count(1)}, {Got("TinkBomb"), wasAlone}},
    {"OneBomb", "BatBomb", {}, {Count(1)}, {Got("BatBomb"), wasAlone}},
    {"OneBat", "BatUnit", {}, {Count(1)}, {Got("BatUnit"), [](const SpotChange& c) { return c.after.color == Red; }}},
    {"AUnitOfAnotherColor", "Doracula", {"R...Ｇ"}, {Including({{4, 0}})}, {}},
    {"NothingWithoutOne", "Doracula", {"R"}, {Count(0)}, {}},
    {"AGroupOfHerColor", "Kaguya", someRed, {Count(2, 4)}, {wasRed}},
    {"Nothing", "King", {}, {Count(0)}, {}},
    {"Nothing", "Mermaid", {}, {Count(0)}, {}},
    {"Nothing", "Urashima", {}, {Count(0)}, {}},
    {"Nothing", "CinderellaTime", {}, {Count(0)}, {}},
};

class FirstTurn : public testing::TestWithParam<Case> {};

TEST_P(FirstTurn, Changes) {
    const Case& c = GetParam();
    SkillPlay play(c.className, c.rows);
    const Changes changes = play.StartMode();
    // Adds the changed cells to a failure message, since a failed count or trait would not tell
    // where the skill struck.
    SCOPED_TRACE(testing::PrintToString(CellsOf(changes)));

    for (const Pattern& holds : c.all) EXPECT_TRUE(holds(changes));
    // A trait holds for no cells at all, so it proves something only beside a pattern that demands
    // changes.
    for (const Trait& holds : c.each) EXPECT_TRUE(std::ranges::all_of(changes, holds));
    play.Settle();
}

INSTANTIATE_TEST_SUITE_P(Skill, FirstTurn, testing::ValuesIn(cases),
                         [](const auto& info) { return Format("{0}_{1}", info.param.className, info.param.name); });

TEST(Skill, MomotaroSendsThePheasantSecondAndTheMonkeyLast) {
    SkillPlay play("Momotaro");
    // The dog's turn, already checked by the case TheDogFirst; it is played here only to reach the
    // next two.
    play.StartMode();
    EXPECT_TRUE(std::ranges::all_of(CellsOf(play.NextTurn()), [](auto cell) { return cell.y == 8; }));
    const Cells star{{4, 4}, {5, 4}, {5, 3}, {3, 3}, {3, 4}, {6, 5}, {6, 3}, {2, 3}, {2, 5},
                     {7, 5}, {7, 2}, {1, 2}, {1, 5}, {8, 6}, {8, 2}, {0, 2}, {0, 6}};
    EXPECT_THAT(CellsOf(play.NextTurn()), testing::UnorderedElementsAreArray(star));
}

TEST(Skill, TheMinersDrawNewTargetsEveryTurnAndThreeOnTheLast) {
    SkillPlay play("ShirayukiDivision", {"666666666"}, {}, {{"Mech_Brick", 0}});
    for (const size_t count : {2, 2, 3}) {
        // No step has been taken before the first pass, so that one starts the skill and the later
        // ones go on with it. All targets but one must be bricks: at least 1 of 2, then 2 of 3.
        const Changes changes = play.status().GetSteps() == 0 ? play.StartMode() : play.NextTurn();
        EXPECT_EQ(changes.size(), count);
        EXPECT_GE(std::ranges::count_if(changes, Had("Brick")), count - 1);
    }
}

TEST(Skill, DraculaGivesTwoMovesForEachHeart) {
    SkillPlay play("Doracula", {"....Ｇ"});
    play.StartMode();
    // Of the 20 moves one is spent on the turn, and the unit's three hearts give back six, which
    // makes 25.
    EXPECT_EQ(play.status().GetMoves(), 20 - 1 + 6);
    play.Settle();
    EXPECT_EQ(play.UnitCells().size(), 1);
}

TEST(Skill, DraculaPassesOverAUnitThatIsNotOnTheBoard) {
    SkillPlay play("Doracula");
    // Green is a colour the skill does take from the board, so only the unit's absence from the
    // field can keep it from being counted.
    const auto preview = play.stage().CreateUnit(DeckManager::Instance()->GetUnit(Green), true, false);
    EXPECT_THAT(play.StartMode(), testing::IsEmpty());
    EXPECT_EQ(play.log.Count("ユニットの数: 0"), 1);
    // The test made this unit itself, so it also removes it.
    preview->Vanish();
}

TEST(Skill, KaguyaGathersHerGroupIntoOneUnit) {
    SkillPlay play("Kaguya", {"..rrrrrr"});
    const Changes changes = play.StartMode();
    // One cell receives the ready unit and the blocks of all the other changed cells break.
    EXPECT_EQ(std::ranges::count_if(changes, gotRedUnit), 1);
    EXPECT_EQ(std::ranges::count_if(changes, broke), changes.size() - 1);
}

TEST(Skill, TheEmperorGivesHisScore) {
    const auto scoreWith = [](const char* className) {
        SkillPlay play(className);
        play.StartMode();
        play.Settle();
        return play.status().numScore;
    };
    // Neither skill changes a block, so what both games score alike cancels out and the skill's
    // own 1000 remains.
    EXPECT_EQ(scoreWith("King") - scoreWith("Mermaid"), 1000);
}

// A red row under ceilings, in a field that is walls but for the cells given below it, and red is the only colour. A
// move on the row leaves the unit and those cells, for nothing falls in.
Play::Level BareLevel(std::string rowBelow = "=========") {
    std::vector<std::string> rows(Block::fieldH, "=========");
    // The second row from the top is y 7 in a field of nine, which is why the tests tap {4, 7}.
    // The row below it is y 6, so an opening in its third place is the cell {2, 6}.
    rows[1] = "[^_r_][^_r_][^_r_][^_r_][^_r_][^_r_][^_r_][^_r_][^_r_]";
    rows[2] = std::move(rowBelow);
    return {.rows = rows, .goals = {{"Block_Red", 99}}, .weights = {1, 0, 0, 0, 0, 0}, .hasModeSkills = true};
}

TEST(Skill, EverySkillCopesWithABoardThatOffersItNothing) {
    std::vector<std::string> classNames;
    {
        // This game is there for the master data and ends before the loop starts its own games.
        // The names are copied out, so they outlast it.
        Play play({});
        for (const UnitMaster* unit : MasterManager::Instance()->GetUnitMasters(true))
            classNames.push_back(unit->className);
    }
    // Adding or removing a unit in the master data means changing this number.
    EXPECT_EQ(classNames.size(), 30);
    for (const std::string& className : classNames) {
        SCOPED_TRACE(className);
        Play play(BareLevel(), [&](Play& p) { p.Equip({className}); });
        play.TapCell({4, 7});
        // A skill without a target must still finish as Used rather than go on waiting for one.
        EXPECT_EQ(SkillPlay::LeaderSkill()->skillStatus, Skill::Status::Used);
    }
}

// Seven dwarfs, or two drawn by lot, and only one block to go to.
TEST(Skill, TheDwarfsStrikeWhatFewBlocksThereAre) {
    for (const char* className : {"Shirayuki", "ShirayukiDivision"}) {
        SCOPED_TRACE(className);
        Play play(BareLevel("==.======"), [&](Play& p) { p.Equip({className}); });
        play.TapCell({4, 7});
        EXPECT_EQ(SkillPlay::LeaderSkill()->skillStatus, Skill::Status::Used);
        // The only open block is struck although there are more dwarfs than blocks, and the
        // summoned unit stays.
        EXPECT_FALSE(play.HasBlock({2, 6}));
        EXPECT_TRUE(play.HasUnit({4, 7}));
    }
}

}  // namespace
}  // namespace hx
