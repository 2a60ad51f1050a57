/*
 * Expands the enabled shape masters into one table entry per rotation and searches a group of
 * cells for them, longest first. The constructor fills the table and the set of lengths;
 * CheckShapeInfos then walks the lengths downward and passes each candidate to a Matches, which
 * lives for one search and decides which finds add something new. A shape that only divides is not
 * reported, but swaps one shape type for another in the rest of the scan.
 */
#include "board/shape.h"

#include <algorithm>

#include "board/block_ctrl.h"
#include "engine/core/log.h"

namespace hx {
namespace {

using Cells = ShapeData::Cells;

// Upgrade-only shapes are passed over here, yet can still be searched as the replacement a divider
// names, since that one skips this test.
bool IsSearched(const ShapeData& shape, int length, bool isLumivex) {
    return shape.length == length && !shape.directOnly && !shape.upgradeOnly && (!shape.lxOnly || isLumivex);
}

// What one search has accepted so far.
class Matches {
public:
    explicit Matches(const Cells& members) : members(members), unassigned(members.begin(), members.end()) {}

    std::vector<Shape::Info> accepted;

    // Tries the shape from every member, and tells whether it stands anywhere. One that only divides is not accepted.
    bool Search(const ShapeData& shape) {
        bool isFound = false;
        Shape::Info match{.type = shape.type, .dial60 = shape.dial60};
        for (int i = 0; i < std::ssize(members); ++i) {
            if (!shape.IsMatchMember(members, i, match.memberSet, match.effectList)) continue;
            isFound = true;
            match.startAddr = members[i];
            if (!shape.divideOnly) Offer(match);
        }
        return isFound;
    }

private:
    void Offer(const Shape::Info& match) {
        const bool takesNewMember =
            std::ranges::any_of(match.memberSet, [&](auto c) { return unassigned.contains(c); });
        const bool strikesNewCell = std::ranges::any_of(match.effectList, [&](auto c) { return !covered.contains(c); });
        if (!takesNewMember && !strikesNewCell) return;

        // Recorded even when the match is then dropped for having known members, so these cells no
        // longer count as new for later matches.
        covered.insert(match.effectList.begin(), match.effectList.end());
        if (HasMembers(match.memberSet)) return;
        accepted.push_back(match);
        for (Block::IVector2 cell : match.memberSet) unassigned.erase(cell);
    }

    bool HasMembers(const Cells& cells) const {
        // Order is ignored: cells A, B, C found again as C, B, A are the same set.
        return std::ranges::any_of(
            accepted, [&](const Shape::Info& info) { return std::ranges::is_permutation(info.memberSet, cells); });
    }

    const Cells& members;
    std::set<Block::IVector2> unassigned;
    std::set<Block::IVector2> covered;
};

}  // namespace

Shape::Shape(std::span<const ShapeMaster> masterData) {
    for (const ShapeMaster& master : masterData) {
        if (master.disabled) continue;
        for (int dial60 = 0; dial60 < int(Block::Dir6::Dir6_Num); ++dial60) table.emplace_back(master, dial60);
        if (!master.lxOnly && !master.directOnly) lens.insert(master.length);
    }
}

int Shape::lenMin() const { return lens.empty() ? Block::fieldW * Block::fieldH + 1 : *lens.begin(); }

const ShapeData* Shape::GetShapeData(ShapeType type, int dial60) const {
    const auto found = std::ranges::find_if(
        table, [&](const ShapeData& shape) { return shape.type == type && shape.dial60 == dial60; });
    return found != table.end() ? &*found : nullptr;
}

std::vector<Shape::Info> Shape::CheckShapeInfos(const Cells& members, bool isMostOnly, bool isLumivex) const {
    // Lengths that only lxOnly shapes have are missing from lens, so the bonus search goes down to
    // 1. With lens empty, an ordinary search has a shortest above its longest and makes no pass.
    const int shortest = isLumivex ? 1 : lenMin();
    const int longest = lens.empty() ? 1 : *lens.rbegin();
    Matches matches(members);
    const ShapeData* divider = nullptr;
    for (int length = longest; length >= shortest; --length) {
        Log::Info("check len:{0}", length);
        // Tested once per length, so the other shapes of the length that gave the first match are
        // still tried.
        if (isMostOnly && !matches.accepted.empty()) continue;

        for (const ShapeData& listed : table) {
            if (!IsSearched(listed, length, isLumivex)) continue;
            // A divider acts only on entries that come after it in the scan, and a later divider
            // takes its place. If the replacement is not in the table, the entry is skipped.
            const bool isReplaced = divider && listed.type == divider->divideTypeF;
            const ShapeData* shape = isReplaced ? GetShapeData(divider->divideTypeT, listed.dial60) : &listed;
            if (shape && matches.Search(*shape) && shape->divideOnly) divider = shape;
        }
    }
    return std::move(matches.accepted);
}

std::vector<Shape::Info> Shape::CheckShapeInfos(const std::vector<Ref<BlockCtrl>>& members, bool isMostOnly,
                                                bool isLumivex) const {
    Cells cells;
    for (const auto& block : members) cells.push_back(block->addr());
    return CheckShapeInfos(cells, isMostOnly, isLumivex);
}

}  // namespace hx
