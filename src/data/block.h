#pragma once

#include <array>
#include <compare>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

// The geometry of the hexagonal field. Columns run from the left and rows from the bottom; odd columns sit half a row
// higher than even ones.
namespace hx::Block {

constexpr int fieldW = 9;
constexpr int fieldH = 9;
constexpr float xStep = 0.76f;
constexpr float yStep = 0.88f;
constexpr float centerX = 0;
constexpr float centerY = 0;
constexpr float size = 1;
constexpr float unitSize = 1.12f;
constexpr int colorNum = 6;
constexpr float summonListX = -2.86f;
constexpr float summonListY = centerY - 4.74f + 0.18f;

// Marks of a block's distance from the trace. Those above zero count steps.
constexpr int distDefault = -128;
constexpr int distFar = -2;
constexpr int distNeighbor = -1;
constexpr int distTraced = 0;

// A cell. It may lie outside the field.
struct IVector2 {
    int x = 0;
    int y = 0;

    static const IVector2 zero;
    static const IVector2 one;

    auto operator<=>(const IVector2&) const = default;
    std::string ToString() const;
};
inline constexpr IVector2 IVector2::zero{0, 0};
inline constexpr IVector2 IVector2::one{1, 1};

// Counter-clockwise, 60 degrees apart.
enum class Dir6 { None = -1, UpperRight, Up, UpperLeft, LowerLeft, Down, LowerRight, Dir6_Num };
constexpr std::array allDirs{Dir6::UpperRight, Dir6::Up,   Dir6::UpperLeft,
                             Dir6::LowerLeft,  Dir6::Down, Dir6::LowerRight};

enum class Color { Red, Green, Blue, Yellow, Purple, Orange, Colorless, COUNTNUM };

// How a piece reaches its new cell.
enum class InterType { Instant, Gravity, Achilles, Shuffle, ShuffleIn, ShuffleOut };

enum class SMLType { S, M, L };

// The centre of a cell in the world.
Vec2 m2r(int mx, int my);
inline Vec2 m2r(IVector2 cell) { return m2r(cell.x, cell.y); }
// The cell at a world position, not clipped to the field.
IVector2 r2m(float x, float y);

// One queued target of a moving piece. A fake move shows the piece travelling but leaves it on its cell.
struct ToQ {
    ToQ() = default;
    ToQ(IVector2 m, InterType type, int mvDist, bool fake) : r(m2r(m)), m(m), type(type), mvDist(mvDist), fake(fake) {}

    Vec2 r{};
    IVector2 m;
    InterType type = InterType::Instant;
    int mvDist = 0;
    bool fake = false;
};

constexpr bool IsValidDir(Dir6 dir) { return dir > Dir6::None && dir < Dir6::Dir6_Num; }
// Turns by steps of 60 degrees counter-clockwise; negative steps turn the other way.
Dir6 RotDir(Dir6 src, int dial60);

// None when `dir` is no direction. Neighbours are not clipped to the field.
std::optional<IVector2> GetNeighborAddr(Dir6 dir, IVector2 addr);
inline std::optional<IVector2> GetNeighborAddr(Dir6 dir, int x, int y) { return GetNeighborAddr(dir, {x, y}); }
Dir6 CheckNeighborDir(IVector2 from, IVector2 to);
inline Dir6 CheckNeighborDir(int x, int y, int nx, int ny) { return CheckNeighborDir({x, y}, {nx, ny}); }
// The left column first, then the own one, then the right.
std::array<IVector2, 6> GetAroundBlockAddresses(IVector2 addr);
inline std::array<IVector2, 6> GetAroundBlockAddresses(int x, int y) { return GetAroundBlockAddresses({x, y}); }

constexpr bool IsValidAddr(IVector2 addr) { return addr.x >= 0 && addr.x < fieldW && addr.y >= 0 && addr.y < fieldH; }
// The field with a margin of two cells.
constexpr bool IsValidAddrEx(IVector2 addr) {
    return addr.x >= -2 && addr.x < fieldW + 2 && addr.y >= -2 && addr.y < fieldH + 2;
}

// In cells. With `deep` only a column is measured, and cells of two columns give -1.
int GetDist(IVector2 from, IVector2 to, bool deep = false);
// A shortest way without its start; just the cell itself when both are the same.
std::vector<IVector2> CalcRoute(IVector2 from, IVector2 to);

// Directions as the digits of a numeric keypad: 9, 8, 7 upward and 1, 2, 3 downward.
Dir6 TenKeyCharToDir6(char digit);
char Dir6ToTenKeyChar(Dir6 dir);
std::vector<Dir6> TenKeyStringToDir6s(std::string_view digits);
std::string Dir6sToTenKeyString(std::span<const Dir6> dirs);

std::string GetCamelColorName(Color color);
// The size that the last digit of a name stands for: "Red3" is large.
SMLType GetSMLType(std::string_view name);

}  // namespace hx::Block

template <>
struct std::hash<hx::Block::IVector2> {
    size_t operator()(hx::Block::IVector2 cell) const noexcept { return size_t(cell.x ^ cell.y); }
};
