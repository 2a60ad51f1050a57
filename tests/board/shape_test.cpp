/*
 * Tests how a set of cells is matched against the table of shapes, and which cells a matched shape
 * then strikes. A shape is a walk of directions from a start cell, held in six turns. Small tables
 * written in place pin down the rules for turning, overlap, division and the flags that keep a
 * shape from matching; the last two tests put the shipped data through the same calls.
 */
#include "board/shape.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/json/json.h"
#include "support/engine_test.h"

namespace hx {
namespace {

using Block::IVector2;
using Cells = ShapeData::Cells;
using Masters = std::vector<ShapeMaster>;
using testing::ElementsAre;
using testing::IsEmpty;
constexpr auto Up = Block::Dir6::Up, Down = Block::Dir6::Down, LowerLeft = Block::Dir6::LowerLeft;
using enum ShapeType;

using Shapes = EngineTest;

Shape TableOf(std::string_view json) { return Shape(Json::Read<Masters>(json)); }

Shape Authored() { return Shape(Json::Load<Masters>("data/shapes.json")); }

std::vector<ShapeEffectRecipe> RecipesOf(std::string_view json) {
    return ShapeParts::GetRecipes(Json::Read<std::vector<ShapeParts>>(json));
}

Cells Column(int length) {
    Cells cells;
    for (int y = 0; y < length; ++y) cells.push_back({4, y});
    return cells;
}

// Follows the shape's directions from the start cell. The set drops a cell that the walk enters
// twice and returns the cells sorted, not in the order of the walk. They may lie outside the
// field, so the caller has to check them.
Cells MembersOf(const ShapeData& shape, IVector2 at) {
    std::set members{at};
    for (const Block::Dir6 dir : shape.dirs) members.insert(at = *Block::GetNeighborAddr(dir, at));
    return {members.begin(), members.end()};
}

std::vector<ShapeType> TypesIn(const Shape& table, const Cells& cells, bool isMostOnly = false, bool isBonus = false) {
    std::vector<ShapeType> types;
    for (const auto& match : table.CheckShapeInfos(cells, isMostOnly, isBonus)) types.push_back(match.type);
    return types;
}

TEST_F(Shapes, AnEffectWalksItsPartsAndReturnsUnlessItContinues) {
    using Step = ShapeEffectRecipe;
    // The first 8 is walked once and the last one three times, which makes 1 + 3 = 4 steps. The
    // final flag stands on the last step alone, where the effect returns.
    EXPECT_THAT(RecipesOf(R"([{"moveStr": "88", "repeat": 3}])"),
                ElementsAre(Step{Up}, Step{Up, true}, Step{Up, true}, Step{Up, true, true}));
    // With cont the first part does not return, so its step lacks the final flag and the next part
    // goes on downwards without naming a move. After that part has returned, the third has no
    // direction to repeat and adds nothing.
    EXPECT_THAT(RecipesOf(R"([{"moveStrs": ["Down"], "cont": true}, {"repeat": 2}, {"repeat": 5}])"),
                ElementsAre(Step{Down, true}, Step{Down, true, true}));
    EXPECT_THAT(RecipesOf("[{}]"), IsEmpty());
}

TEST_F(Shapes, ARingHitsEachNeighbourOnceAndEndsAtTheFieldsEdge) {
    const Shape table = TableOf(R"([{"typeStr": "Remainder", "length": 1, "effects": [{"around": 1}]}])");
    const ShapeData& ring = *table.GetShapeData(Remainder, 0);
    EXPECT_THAT(ring.AdaptEffects({4, 4}, {}),
                testing::UnorderedElementsAreArray(Block::GetAroundBlockAddresses(4, 4)));
    // In the corner two of the six neighbours lie in the field. The cells passed as the second
    // argument are part of the result, ahead of those the effect reaches.
    EXPECT_EQ(ring.AdaptEffects({0, 0}, {{0, 0}}), (Cells{{0, 0}, {0, 1}, {1, 0}}));
}

TEST_F(Shapes, TheTableHoldsSixTurnsOfEachEnabledShape) {
    const Shape table = TableOf(R"([
        {"typeStr": "Straight4", "length": 4, "dirStr": "888"},
        {"typeStr": "Straight3", "length": 3, "dirStr": "88", "disabled": true},
        {"typeStr": "Remainder2", "length": 1, "lxOnly": true}])");
    EXPECT_EQ(table.shapes().size(), 12);
    // Remainder2 has length 1 but is lxOnly, and Straight3 is disabled, so neither lowers the
    // minimum.
    EXPECT_EQ(table.lenMin(), 4);
    EXPECT_EQ(table.GetShapeData(Straight3, 0), nullptr);
    // Two turns of 60 degrees take Up past UpperLeft to LowerLeft. The string keeps the directions
    // as authored.
    EXPECT_THAT(table.GetShapeData(Straight4, 2)->dirs, ElementsAre(LowerLeft, LowerLeft, LowerLeft));
    EXPECT_EQ(table.GetShapeData(Straight4, 2)->dirStr, "888");

    EXPECT_THAT(TypesIn(table, Column(1)), IsEmpty());
    EXPECT_THAT(TypesIn(table, Column(1), false, true), ElementsAre(Remainder2));
    EXPECT_THAT(TypesIn(TableOf("[]"), Column(5), false, true), IsEmpty());
}

TEST_F(Shapes, AShapeWithinAnotherCountsOnlyWhenItStrikesSomethingNew) {
    const auto tableWith = [](std::string_view effects) {
        return TableOf(R"([{"typeStr": "Straight4", "length": 4, "dirStr": "888"},
                           {"typeStr": "Straight3", "length": 3, "dirStr": "88", "effects": )" +
                       std::string(effects) + "}]");
    };
    EXPECT_THAT(TypesIn(tableWith("[]"), Column(4)), ElementsAre(Straight4));
    const Shape reaching = tableWith(R"([{"moveStr": "9"}])");
    // Straight3 fits rows 0 to 2 and rows 1 to 3, and its effect now reaches out of the column.
    // Turned half round it covers the same cells again, which does not count as a further match.
    EXPECT_THAT(TypesIn(reaching, Column(4)), ElementsAre(Straight4, Straight3, Straight3));
    EXPECT_THAT(TypesIn(reaching, Column(4), true), ElementsAre(Straight4));
}

TEST_F(Shapes, ADividerPutsOneShapeInPlaceOfAnother) {
    auto masters = Json::Read<Masters>(R"([
        {"typeStr": "Straight4", "length": 4, "dirStr": "888", "divideOnly": true,
         "divideTypeStrF": "Straight3", "divideTypeStrT": "Straight3b"},
        {"typeStr": "Straight3", "length": 3, "dirStr": "88"},
        {"typeStr": "Straight3b", "length": 3, "dirStr": "88", "upgradeOnly": true}])");
    // Straight3b covers the same cells, but upgradeOnly keeps it from matching by itself.
    EXPECT_THAT(TypesIn(Shape(masters), Column(3)), ElementsAre(Straight3));
    EXPECT_THAT(TypesIn(Shape(masters), Column(4)), ElementsAre(Straight3b, Straight3b));
    masters.back().disabled = true;
    // With its replacement disabled the divider yields nothing; the column does not fall back to
    // the plain Straight3.
    EXPECT_THAT(TypesIn(Shape(masters), Column(4)), IsEmpty());
}

TEST_F(Shapes, AnyThreeConnectedUnitsMatch) {
    const Shape table = Authored();
    const IVector2 middle{3, 4};
    for (const IVector2 first : Block::GetAroundBlockAddresses(middle)) {
        for (const IVector2 last : Block::GetAroundBlockAddresses(middle)) {
            // The 30 ordered pairs cover straight lines, bends and triangles. Exactly one match is
            // wanted, so two shapes that claim the same cells fail as well as none.
            if (first != last) EXPECT_EQ(TypesIn(table, {first, middle, last}).size(), 1);
        }
    }
}

TEST_F(Shapes, EveryAuthoredShapeIsCastAloneAndStrikesNoCellTwice) {
    const Shape table = Authored();
    // Six turns for each type but one, so a definition that is missing or disabled in the data
    // shows up here.
    EXPECT_EQ(table.shapes().size(), 6 * (EnumValues<ShapeType>().size() - 1));
    for (const ShapeData& shape : table.shapes()) {
        if (shape.directOnly) continue;
        for (const IVector2 start : {IVector2{4, 4}, {1, 0}, {8, 7}, {0, 3}}) {
            const Cells members = MembersOf(shape, start);
            // A turned shape may leave the field from this start, and then no units could form it.
            if (!std::ranges::all_of(members, Block::IsValidAddr)) continue;
            SCOPED_TRACE(Format("{0} turned {1} from {2}", shape.type, shape.dial60, start));
            EXPECT_EQ(std::ssize(members), shape.length);
            // An lxOnly shape is found only when the bonus flag is set, so the flag follows the
            // shape.
            EXPECT_THAT(TypesIn(table, members, false, shape.lxOnly), ElementsAre(shape.type));
            const Cells struck = shape.AdaptEffects(start, members);
            EXPECT_EQ(std::set(struck.begin(), struck.end()).size(), struck.size());
        }
    }
}

}  // namespace
}  // namespace hx
