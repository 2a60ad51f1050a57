/*
 * Converts between cells and world positions, and works out neighbours, distances and routes on
 * the hexagonal field. Since odd columns sit half a row higher, nearly all of this depends on the
 * parity of the column. Results are not clipped, so callers have to test cells with IsValidAddr
 * where the field's edge matters. The last part translates directions to keypad digits and back.
 */
#include "data/block.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "framework/collections.h"

namespace hx::Block {
namespace {

constexpr int dirCount = int(Dir6::Dir6_Num);
// The place of a digit is the value of its Dir6: '9' at 0 is UpperRight and '1' at 3 is LowerLeft.
// The string and the enum have to keep the same order.
constexpr std::string_view tenKeyDigits = "987123";

// The bit test gives 1 for column -1 as well, where % would give -1. Cells may lie left of the
// field.
int Parity(int column) { return column & 1; }

}  // namespace

std::string IVector2::ToString() const { return Format("({0},{1})", x, y); }

// Cell (4,4) lies at the centre, (0, 0), and its neighbour (5,4) at (0.76, 0.44).
Vec2 m2r(int mx, int my) {
    constexpr int middleColumn = (fieldW - 1) / 2;
    constexpr int middleRow = (fieldH - 1) / 2;
    return {centerX + xStep * float(mx - middleColumn),
            centerY + yStep * (float(my - middleRow) + 0.5f * float(Parity(mx)))};
}

// The column comes first because its parity shifts the rows. For (0.76, 0.44) the column is 5 and
// the row is 3.5 + 0.5 = 4. Each axis is rounded by itself, so x alone picks the column, even near
// a slanted edge.
IVector2 r2m(float x, float y) {
    const int mx = int(std::lrint(float(fieldW - 1) / 2 - (centerX - x) / xStep));
    const int my = int(std::lrint(float(fieldH - 1 - Parity(mx)) / 2 - (centerY - y) / yStep));
    return {mx, my};
}

Dir6 RotDir(Dir6 src, int dial60) {
    if (src == Dir6::None) return Dir6::None;
    // The remainder can be negative, so a full turn is added: UpperRight turned by -1 gives -1 + 6
    // = 5, LowerRight.
    return Dir6(((int(src) + dial60) % dirCount + dirCount) % dirCount);
}

std::optional<IVector2> GetNeighborAddr(Dir6 dir, IVector2 addr) {
    const auto [x, y] = addr;
    // To the right of (2,3) lie (3,3) and (3,2), but to the right of (3,3) lie (4,4) and (4,3).
    const int upper = y + Parity(x);
    switch (dir) {
        case Dir6::UpperRight: return IVector2{x + 1, upper};
        case Dir6::Up: return IVector2{x, y + 1};
        case Dir6::UpperLeft: return IVector2{x - 1, upper};
        case Dir6::LowerLeft: return IVector2{x - 1, upper - 1};
        case Dir6::Down: return IVector2{x, y - 1};
        case Dir6::LowerRight: return IVector2{x + 1, upper - 1};
        default: return std::nullopt;
    }
}

Dir6 CheckNeighborDir(IVector2 from, IVector2 to) {
    const Dir6* found = FindIf(allDirs, [&](Dir6 dir) { return GetNeighborAddr(dir, from) == to; });
    return found ? *found : Dir6::None;
}

std::array<IVector2, 6> GetAroundBlockAddresses(IVector2 addr) {
    const auto [x, y] = addr;
    const int other = Parity(x) ? y + 1 : y - 1;
    return {{{x - 1, y}, {x - 1, other}, {x, y - 1}, {x, y + 1}, {x + 1, other}, {x + 1, y}}};
}

int GetDist(IVector2 from, IVector2 to, bool deep) {
    const int columns = std::abs(from.x - to.x);
    if (deep && columns != 0) return -1;
    // Every step sideways also covers half a row.
    const int halfRows = std::abs(2 * from.y + Parity(from.x) - 2 * to.y - Parity(to.x));
    // From (0,0) to (2,3) there are 2 columns and 6 half rows. The steps sideways cover 2 of
    // these, and the other 4 take 2 vertical steps, so the distance is 4.
    return columns + std::max(0, halfRows - columns) / 2;
}

std::vector<IVector2> CalcRoute(IVector2 from, IVector2 to) {
    if (from == to) return {from};
    std::vector<IVector2> route;
    for (int left = GetDist(from, to) - 1; left >= 0; --left) {
        const auto around = GetAroundBlockAddresses(from);
        // One of the six neighbours is always a step closer, so the search cannot fail. Among
        // equals the order of GetAroundBlockAddresses decides, the left column first.
        from = *std::ranges::find_if(around, [&](IVector2 cell) { return GetDist(cell, to) == left; });
        route.push_back(from);
    }
    return route;
}

Dir6 TenKeyCharToDir6(char digit) {
    const size_t index = tenKeyDigits.find(digit);
    return index != std::string_view::npos ? Dir6(index) : Dir6::None;
}

// None becomes '0', which TenKeyCharToDir6 turns back into None.
char Dir6ToTenKeyChar(Dir6 dir) { return IsValidDir(dir) ? tenKeyDigits[size_t(dir)] : '0'; }

std::vector<Dir6> TenKeyStringToDir6s(std::string_view digits) {
    std::vector<Dir6> dirs(digits.size());
    std::ranges::transform(digits, dirs.begin(), TenKeyCharToDir6);
    return dirs;
}

std::string Dir6sToTenKeyString(std::span<const Dir6> dirs) {
    std::string digits(dirs.size(), '0');
    std::ranges::transform(dirs, digits.begin(), Dir6ToTenKeyChar);
    return digits;
}

std::string GetCamelColorName(Color color) { return std::string(EnumName(color)); }

SMLType GetSMLType(std::string_view name) {
    if (name.ends_with('3')) return SMLType::L;
    // A name without a final 2 or 3, even an empty one, counts as small.
    return name.ends_with('2') ? SMLType::M : SMLType::S;
}

}  // namespace hx::Block
