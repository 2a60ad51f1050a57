#pragma once

#include <functional>
#include <string>

namespace hx {

// The family of a mech, by which goals and statistics count. Every group that the game has named has an index.
class MechGroup {
public:
    MechGroup() = default;
    // The empty text is "None".
    explicit MechGroup(std::string str);
    // "None" for an index that no group has.
    explicit MechGroup(int index);

    static MechGroup None() { return {}; }
    static MechGroup Exit();
    static int COUNTNUM();

    std::string groupStr = "None";

    bool IsNone() const { return groupStr.empty(); }
    // 0 for a text that was never made into a group.
    explicit operator int() const;
    auto operator<=>(const MechGroup&) const = default;
    const std::string& ToString() const { return groupStr; }
};

// The name of one mech definition, by which pieces are made.
struct MechType {
    MechType() = default;
    explicit MechType(std::string str) : typeStr(std::move(str)) {}

    static MechType None() { return {}; }
    static MechType Coin() { return MechType("Coin"); }

    std::string typeStr;

    bool IsNone() const { return typeStr.empty(); }
    // The number that the name ends in, or else 1. It pairs "Exit2" with "Portal2".
    int SuffixNum() const;
    auto operator<=>(const MechType&) const = default;
    const std::string& ToString() const { return typeStr; }
};

}  // namespace hx

template <>
struct std::hash<hx::MechGroup> {
    size_t operator()(const hx::MechGroup& group) const noexcept { return std::hash<std::string>{}(group.groupStr); }
};

template <>
struct std::hash<hx::MechType> {
    size_t operator()(const hx::MechType& type) const noexcept { return std::hash<std::string>{}(type.typeStr); }
};
