/*
 * Builds the paths along which pieces drop and answers which cell comes next or before on them.
 * Row 0 is the bottom: a trace starts at a foot and climbs, against the drop, until a head, a gap,
 * a terminator, a used cell or the top row ends it. JoinRoutes then merges routes that meet, and
 * LinkDropRoutes stores neighbours as pairs of route and node index. These links hold until
 * CreateDropRouteMap runs again and clears the map.
 */
#include <algorithm>

#include "board/block_ctrl.h"
#include "board/mech_ctrl.h"
#include "engine/prelude.h"
#include "stage/stage_manager.h"

namespace hx {
namespace {

// A route that ran into the foot of another takes that one over.
void JoinRoutes(std::vector<std::vector<StageManager::DropRoute>>& routes) {
    for (auto& lower : routes) {
        if (lower.empty()) continue;
        const Block::IVector2 meeting = lower.back().addr;
        for (auto& upper : routes) {
            // A one-cell route has the same front and back, so without the identity test it would
            // join itself and be cleared.
            if (&upper == &lower || upper.empty() || upper.front().addr != meeting) continue;
            lower.back().ceilTerminator = upper.front().ceilTerminator;
            // With lower {a,b,c} and upper {c,d}, the shared c is skipped and lower becomes
            // {a,b,c,d}. The emptied route stays in place until the loops end, because erasing it
            // here would shift the elements they walk.
            lower.insert(lower.end(), upper.begin() + 1, upper.end());
            upper.clear();
        }
    }
    std::erase_if(routes, [](const auto& route) { return route.empty(); });
}

}  // namespace

void StageManager::CreateDropRouteMap() {
    DROP_ROUTE_MAP.clear();
    std::set<Block::IVector2> usedMap;
    for (int y = 0; y < Block::fieldH; ++y) {
        for (int x = 0; x < Block::fieldW; ++x) {
            if (!usedMap.contains({x, y})) TraceDropRouteRecursive({x, y}, DROP_ROUTE_MAP.emplace_back(), usedMap);
        }
    }
    // Joining comes first because links are indices, which merging and erasing would make stale.
    JoinRoutes(DROP_ROUTE_MAP);
    LinkDropRoutes();
}

void StageManager::TraceDropRouteRecursive(Block::IVector2 addr, Route& routeMap,
                                           std::set<Block::IVector2>& usedMap) const {
    // The used cell is still recorded, as the mark by which JoinRoutes finds the meeting point.
    if (!usedMap.insert(addr).second) return routeMap.push_back({addr});
    const auto block = SearchBlock(addr.x, addr.y, false, true);
    if (!block) return;

    const bool isHead = block->IsAttachMechCeilTerminator() || block->IsAttachMechEmitter();
    // A terminator ends a route that reaches it from below, but a route that starts on it climbs
    // on.
    if (!isHead && block->IsAttachMechTerminator() && !routeMap.empty()) {
        // The scan comes to this cell again and starts a route on it.
        usedMap.erase(addr);
        return;
    }
    // A hole gives no node, yet the climb goes on through it.
    if (!block->IsAttachMechHole()) {
        if (block->isVoid) Log::Warning("route check: {0} void and not hole.", block->object());
        routeMap.push_back({.addr = addr, .ceilTerminator = block->IsAttachMechCeilTerminator()});
    }
    if (isHead) return;

    if (const auto portal = FindPortalOf(*block)) {
        TraceDropRouteRecursive(*portal, routeMap, usedMap);
    } else if (addr.y < Block::fieldH - 1) {
        TraceDropRouteRecursive({addr.x, addr.y + 1}, routeMap, usedMap);
    }
}

std::optional<Block::IVector2> StageManager::FindPortalOf(const BlockCtrl& block) const {
    const auto exits = block.GetAttachMechs(MechGroup::Exit());
    if (exits.empty()) return std::nullopt;
    // An exit with suffix 2 is paired with Portal2. If no block in BLOCKS carries it, the empty
    // result makes the trace try the cell above.
    const MechType portal(Format("Portal{0}", exits.front()->type().SuffixNum()));
    for (const auto& other : BLOCKS) {
        if (!other->GetAttachMechs(portal).empty()) return other->addr();
    }
    Log::Warning("route check: the exit at {0} has no {1}.", block.addr(), portal);
    return std::nullopt;
}

void StageManager::LinkDropRoutes() {
    for (int g = 0; g < std::ssize(DROP_ROUTE_MAP); ++g) {
        Route& route = DROP_ROUTE_MAP[g];
        for (int i = 0; i < std::ssize(route); ++i) {
            DropRoute& node = route[i];
            if (i + 1 < std::ssize(route)) node.SetNext({g, i + 1});
            if (i > 0) node.SetPrev({g, i - 1});

            // The test of n keeps i + 1 in range. At the end of a route, or where a portal makes
            // the next cell no neighbour, the direction falls back to Up.
            Block::Dir6 up = node.n ? Block::CheckNeighborDir(node.addr, route[i + 1].addr) : Block::Dir6::None;
            if (up == Block::Dir6::None) up = Block::Dir6::Up;
            const auto side = [&](int turn) {
                return SearchDropRouteLink(*Block::GetNeighborAddr(Block::RotDir(up, turn), node.addr));
            };
            if (const auto left = side(1)) node.SetLeft(*left);
            if (const auto right = side(-1)) node.SetRight(*right);
        }
    }
}

std::optional<StageManager::DropRouteLink> StageManager::SearchDropRouteLink(Block::IVector2 addr) const {
    for (int g = 0; g < std::ssize(DROP_ROUTE_MAP); ++g) {
        const Route& route = DROP_ROUTE_MAP[g];
        const auto node = std::ranges::find(route, addr, &DropRoute::addr);
        if (node != route.end()) return DropRouteLink{g, int(node - route.begin())};
    }
    return std::nullopt;
}

// The pointer goes into DROP_ROUTE_MAP and must not be kept across a rebuild.
const StageManager::DropRoute* StageManager::SearchDropRoute(Block::IVector2 addr) const {
    const auto link = SearchDropRouteLink(addr);
    return link ? &DROP_ROUTE_MAP[link->g][link->i] : nullptr;
}

Block::IVector2 StageManager::GetDropRouteMapAddr(DropRouteLink link) const {
    return DROP_ROUTE_MAP.at(link.g).at(link.i).addr;
}

std::optional<Block::IVector2> StageManager::GetNextAddrFromDropRoute(Block::IVector2 addr) const {
    const DropRoute* node = SearchDropRoute(addr);
    return node && node->n ? std::optional(GetDropRouteMapAddr(*node->n)) : std::nullopt;
}

std::optional<Block::IVector2> StageManager::GetPrevAddrFromDropRoute(Block::IVector2 addr) const {
    const DropRoute* node = SearchDropRoute(addr);
    return node && node->p ? std::optional(GetDropRouteMapAddr(*node->p)) : std::nullopt;
}

}  // namespace hx
