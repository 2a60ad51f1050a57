/*
 * Holds the coordinate functions of the hexagonal field to one geometry. Cells and world points
 * must convert both ways, and the six directions must agree with where the neighbours lie in the
 * world; distances, routes and the keypad notation are then checked against them. The loops take
 * in cells up to two outside the field, which must follow the same arithmetic.
 */
#include "data/block.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace hx::Block {
namespace {

using testing::ElementsAre;
using enum Dir6;

std::vector<IVector2> CellsWithMargin() {
    std::vector<IVector2> cells;
    for (int x = -2; x < fieldW + 2; ++x) {
        for (int y = -2; y < fieldH + 2; ++y) cells.push_back({x, y});
    }
    return cells;
}

TEST(HexGrid, OddColumnsSitHalfARowHigher) {
    EXPECT_EQ(m2r(4, 4), Vec2(0, 0));
    EXPECT_NEAR(glm::distance(m2r(0, 0), {-3.04f, -3.52f}), 0, 1e-5);
    EXPECT_NEAR(glm::distance(m2r(1, 0), {-2.28f, -3.08f}), 0, 1e-5);
}

TEST(HexGrid, APointNearACellsCentreLeadsBackToIt) {
    for (const IVector2 cell : CellsWithMargin()) {
        // The offset stays within half a column (0.38) and half a row (0.44). The point is 0.5
        // from its own centre but about 0.46 from the lower right neighbour's, so picking the
        // nearest centre would fail here.
        const Vec2 point = m2r(cell) + Vec2{0.3f, -0.4f};
        EXPECT_EQ(r2m(point.x, point.y), cell) << cell.ToString();
    }
}

TEST(HexGrid, EachDirectionLeadsToTheCellThatLiesThatWayInTheWorld) {
    for (const IVector2 cell : CellsWithMargin()) {
        for (const Dir6 dir : allDirs) {
            const IVector2 next = GetNeighborAddr(dir, cell).value();
            // Regular hexagons would set the columns 0.88 * cos 30 = 0.762 apart; the grid uses
            // 0.76, hence the tolerance.
            EXPECT_NEAR(glm::distance(m2r(next), m2r(cell) + Direction(30 + 60 * float(dir)) * yStep), 0, 0.01);
            EXPECT_EQ(CheckNeighborDir(next, cell), RotDir(dir, 3));
            EXPECT_THAT(GetAroundBlockAddresses(cell), testing::Contains(next));
        }
    }
    EXPECT_FALSE(GetNeighborAddr(None, 4, 4));
    EXPECT_FALSE(GetNeighborAddr(Dir6_Num, 4, 4));
    EXPECT_EQ(CheckNeighborDir(0, 0, 1, 1), None);
}

TEST(HexGrid, DirectionsTurnBothWays) {
    EXPECT_EQ(RotDir(LowerRight, 1), UpperRight);
    EXPECT_EQ(RotDir(UpperRight, -1), LowerRight);
    EXPECT_EQ(RotDir(None, 3), None);
}

TEST(HexGrid, ARouteGoesFromNeighbourToNeighbourInAsManyStepsAsTheDistance) {
    for (const IVector2 from : {IVector2{0, 0}, {3, 9}, {-1, 4}}) {
        for (const IVector2 to : CellsWithMargin()) {
            // A route leaves out its start, but one that goes nowhere holds that cell, which is no
            // step to a neighbour.
            if (to == from) continue;
            const auto route = CalcRoute(from, to);
            ASSERT_EQ(std::ssize(route), GetDist(from, to));
            IVector2 at = from;
            for (const IVector2 next : route) ASSERT_NE(CheckNeighborDir(std::exchange(at, next), next), None);
            EXPECT_EQ(at, to);
        }
    }
    // Column 1 sits half a row higher, so (1, 1) is one and a half rows above (0, 0), while (0, 1)
    // touches (1, 0).
    EXPECT_EQ(GetDist({0, 0}, {1, 1}), 2);
    EXPECT_EQ(GetDist({1, 0}, {0, 1}), 1);
    EXPECT_EQ(GetDist({0, 0}, {1, 0}, true), -1);
    EXPECT_THAT(CalcRoute({2, 2}, {2, 2}), ElementsAre(IVector2{2, 2}));
    EXPECT_THAT(CalcRoute({2, 2}, {1, 0}), ElementsAre(IVector2{1, 1}, IVector2{1, 0}));
}

TEST(HexGrid, KeypadDigitsAreDirections) {
    const auto dirs = TenKeyStringToDir6s("9871235");
    EXPECT_THAT(dirs, ElementsAre(UpperRight, Up, UpperLeft, LowerLeft, Down, LowerRight, None));
    // The 5 became None, which is written as 0, so the string does not come back unchanged.
    EXPECT_EQ(Dir6sToTenKeyString(dirs), "9871230");
}

}  // namespace
}  // namespace hx::Block
