/*
 * Checks which units match and which cells their shapes and bursts strike. Most boards have glass
 * under every cell, so the cells left bare afterwards are the ones that were struck.
 * GlassFloorWith draws such a board, BareCells reads the result, and CellsWhere with Reach works
 * out the expected set from plain geometry, independently of the game's own shape tables. Units
 * that already form a shape go off without a tap while Play is being built.
 */
#include <set>

#include "data/master_manager.h"
#include "play/play.h"

namespace hx {
namespace {

using Cells = std::set<Play::Cell>;

// Glass under every cell, and charged units on some.
std::vector<std::string> GlassFloorWith(const Cells& units) {
    std::vector<std::string> rows;
    // Rows are listed from the top down, so y runs backwards and the last row is y 0.
    for (int y = Block::fieldH - 1; y >= 0; --y) {
        std::string& row = rows.emplace_back();
        for (int x = 0; x < Block::fieldW; ++x) row += units.contains({x, y}) ? "[_sR_]" : "[_s._]";
    }
    return rows;
}

Cells BareCells(const Play& play) {
    Cells cells;
    for (const Play::Cell cell : play.stage().fieldAddrs) {
        if (play.MechsAt(cell).empty()) cells.insert(cell);
    }
    return cells;
}

template <class Test>
Cells CellsWhere(Test test) {
    Cells cells;
    for (int x = 0; x < Block::fieldW; ++x) {
        for (int y = 0; y < Block::fieldH; ++y) {
            if (test(Play::Cell{x, y})) cells.insert({x, y});
        }
    }
    return cells;
}

// What a shape strikes, told by the geometry of its members and not by its definition.
struct Reach {
    // Only a reference, so the set has to outlive the Reach made from it.
    const Cells& members;

    // The members themselves are at distance 0 and count as struck.
    bool Ring(Play::Cell cell) const {
        return std::ranges::any_of(members, [&](Play::Cell member) { return Block::GetDist(member, cell) <= 1; });
    }
    // On the ray that leaves `from` through `through`.
    static bool Ray(Play::Cell cell, Play::Cell from, Play::Cell through) {
        // The two cells must be neighbours, as the direction is taken from that one step. The walk
        // begins on `from` itself and ends at the first address outside the field.
        const Block::Dir6 dir = Block::CheckNeighborDir(from, through);
        for (; Block::IsValidAddr(from); from = *Block::GetNeighborAddr(dir, from)) {
            if (from == cell) return true;
        }
        return false;
    }
    // Walking both ways from the pair covers the whole line through them.
    static bool Line(Play::Cell cell, Play::Cell a, Play::Cell b) { return Ray(cell, a, b) || Ray(cell, b, a); }
    // On a ray that leaves `from` through a member beside it.
    bool Rays(Play::Cell cell, Play::Cell from) const {
        return std::ranges::any_of(
            members, [&](Play::Cell member) { return Block::GetDist(from, member) == 1 && Ray(cell, from, member); });
    }
    static bool Star(Play::Cell cell, Play::Cell centre) {
        return std::ranges::any_of(Block::GetAroundBlockAddresses(centre),
                                   [&](Play::Cell next) { return Ray(cell, centre, next); });
    }
};

TEST(Match, EachShapeStrikesTheCellsThatItPromises) {
    using C = Play::Cell;
    constexpr C mid{4, 4};
    // Each entry pairs a shape's members with a test for the cells that it should strike. In
    // Diamond, {4, 4} and {4, 5} are each beside the other, so Rays would also run along column 4;
    // the check on c.x removes that, and only Ring strikes there.
    const struct {
        ShapeType type;
        Cells members;
        std::function<bool(Reach, C)> strikes;
    } cases[] = {
        {ShapeType::Straight3, {{4, 3}, mid, {4, 5}}, [](Reach, C c) { return c.x == 4; }},
        {ShapeType::JackknifeR, {{4, 3}, mid, {5, 4}}, [=](Reach r, C c) { return r.Rays(c, mid); }},
        {ShapeType::Triangle, {mid, {4, 5}, {5, 4}}, [](Reach r, C c) { return r.Ring(c); }},
        {ShapeType::Straight4, {{4, 2}, {4, 3}, mid, {4, 5}}, [](Reach r, C c) { return c.x == 4 || r.Ring(c); }},
        {ShapeType::Wye25, {{4, 3}, mid, {3, 4}, {5, 4}}, [=](Reach r, C c) { return r.Star(c, mid); }},
        {ShapeType::Diamond,
         {{3, 4}, mid, {4, 5}, {5, 4}},
         [=](Reach r, C c) { return r.Ring(c) || (c.x != 4 && (r.Rays(c, mid) || r.Rays(c, {4, 5}))); }},
        {ShapeType::Straight5,
         {{4, 2}, {4, 3}, mid, {4, 5}, {4, 6}},
         [](Reach, C c) { return std::abs(c.x - 4) <= 1; }},
        {ShapeType::Xshape5,
         {{3, 3}, {3, 4}, mid, {5, 3}, {5, 4}},
         [=](Reach r, C c) { return r.Star(c, mid) || Block::GetDist(c, mid) <= 2; }},
        {ShapeType::JackknifeObtuse5,
         {{4, 2}, {4, 3}, mid, {5, 4}, {6, 5}},
         [=](Reach r, C c) { return r.Ring(c) || c.x == 4 || r.Line(c, mid, {5, 4}); }},
        {ShapeType::Jackknife5,
         {{4, 2}, {4, 3}, mid, {5, 3}, {6, 3}},
         [=](Reach r, C c) { return r.Ring(c) || c.x == 4 || r.Line(c, mid, {5, 3}) || r.Line(c, {4, 3}, {5, 3}); }},
        {ShapeType::Gammashape5,
         {{4, 1}, {4, 2}, {4, 3}, mid, {5, 4}},
         [=](Reach r, C c) { return r.Ring(c) || c.x == 4 || r.Ray(c, mid, {5, 4}); }},
        {ShapeType::Lambdashape5,
         {{4, 1}, {4, 2}, {4, 3}, mid, {3, 4}},
         [=](Reach r, C c) { return r.Ring(c) || c.x == 4 || r.Ray(c, mid, {3, 4}); }},
    };
    for (const auto& [type, members, strikes] : cases) {
        SCOPED_TRACE(EnumName(type));
        // The goal of 99 greens keeps the level from being won, which could otherwise change the
        // board.
        Play play({.rows = GlassFloorWith(members), .goals = {{"Block_Green", 99}}});
        EXPECT_EQ(play.log.Count("cast shape effect: "), 1);
        // The comma ends the name, so a longer name that begins the same way is not counted. With
        // the count before it, this shows that one effect was cast and that it was of this type.
        EXPECT_EQ(play.log.Count(Format("cast shape effect: {0},", type)), 1);
        EXPECT_EQ(BareCells(play), CellsWhere([&](C cell) { return strikes({members}, cell); }));
        EXPECT_THAT(play.UnitCells(), testing::IsEmpty());
    }
}

TEST(Match, AUnitLosesOneHeartAMatchAndComesOutOfItAsItWentIn) {
    Play play({.rows = {"Ｇ", "G", "rrr"}, .goals = {{"Unit_Green", 9}}});
    // Held from before the move, so the same unit can be followed as it falls from y 2 to y 0.
    const Ref<UnitCtrl> large = play.UnitAt({0, 2});
    const int layer = large->GetSortingLayerID();
    // The hearts lie over all units, and go along with a unit that rises over them.
    const auto heartLayer = [&] { return large->object().Find("Body/Heart1")->Get<SpriteRenderer>()->sorting.layer; };
    EXPECT_GT(heartLayer(), layer);

    // A touch and not a tap, so that the match can be looked at halfway, before the game settles.
    play.TouchCell({0, 0});
    play.StepUntil([&] { return large->isOpenEyes(); }, "the match");
    EXPECT_GT(large->object().scale.x, 1);
    EXPECT_GT(large->GetSortingLayerID(), layer);
    EXPECT_EQ(heartLayer(), large->GetSortingLayerID());
    play.Settle();

    EXPECT_THAT(play.UnitCells(), testing::ElementsAre(Play::Cell{0, 0}));
    EXPECT_EQ(large->heart, 2);
    EXPECT_EQ(large->phase, UnitCtrl::LifePhase::Ignition);
    EXPECT_FALSE(large->isOpenEyes() || large->isShapeEffectOrigin);
    EXPECT_EQ(large->object().scale, Vec2(1));
    EXPECT_EQ(large->GetSortingLayerID(), layer);
    EXPECT_GT(heartLayer(), layer);
    // Both greens count, the large one too although it only lost a heart and stays on the board: 9
    // less 2 is 7.
    EXPECT_EQ(play.GoalLeft(), 7);
}

TEST(Match, AStruckUnitBurstsAndSetsOffTheNext) {
    // The three units in column 0 strike the whole column and so reach {0, 6}. Its burst strikes
    // the cells around it, {1, 6} among them, which bursts in turn.
    Play play({.rows = GlassFloorWith({{0, 0}, {0, 1}, {0, 2}, {0, 6}, {1, 6}}), .goals = {{"Block_Green", 99}}});
    const Cells bursting{{0, 6}, {1, 6}};
    EXPECT_EQ(BareCells(play), CellsWhere([&](Play::Cell cell) { return cell.x == 0 || Reach{bursting}.Ring(cell); }));
}

TEST(Match, WithEveryShapeSwitchedOffUnitsStandAndABurstStrikesNothing) {
    const Cells members{{4, 3}, {4, 4}, {4, 5}};
    Play play({.rows = GlassFloorWith(members), .goals = {{"Block_Green", 99}}}, [](Play& p) {
        p.StockBoosters(1);
        // Passing true switches a shape off, so the three in a column stay standing.
        for (const ShapeType type : EnumValues<ShapeType>()) MasterManager::Instance()->SetAndReloadShape(type, true);
    });
    EXPECT_EQ(play.log.Count("cast shape effect: "), 0);
    EXPECT_EQ(play.UnitCells().size(), members.size());

    play.UseBooster("ItemHammer", Play::Cell{4, 4});
    EXPECT_EQ(play.log.Count("unit detonate:"), 1);
    // The hammered unit bursts and breaks the glass on its own cell, but the units on either side
    // are not touched.
    EXPECT_EQ(BareCells(play), (Cells{{4, 4}}));
}

TEST(Match, AFrozenUnitTakesNoPart) {
    // Three in a column would be a Straight3, but the frozen one on top does not count and two are
    // too few, so all three remain.
    Play play({.rows = {"[__Gi]", "G", "G"}, .goals = {{"Block_Green", 99}}});
    EXPECT_EQ(play.UnitCells().size(), 3);
}

}  // namespace
}  // namespace hx
