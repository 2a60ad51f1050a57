/*
 * Copies the running stage into a grid of spots and plays a move on that copy. A move first hits
 * cells; Resolve then lets blocks fall and plays what is collected or matched, link by link.
 * Progress toward goals adds up in gain, and the promises rate what is left standing. Goal slots,
 * shapes and drop routes are still read from the live managers, and mech data by pointer, so a
 * model is good only as long as its stage is.
 */
#include "lab/board_model.h"

#include <algorithm>
#include <cmath>

#include "board/block_ctrl.h"
#include "data/game_env.h"
#include "data/master_manager.h"
#include "framework/collections.h"
#include "stage/deck_manager.h"
#include "stage/stage_manager.h"
#include "stage/status_manager.h"

namespace hx::lab {
namespace {

// Worth is measured in hundredths of a goal. Blocks also fall to moves that were not aimed at them.
constexpr float goalWorth = 150;
constexpr float blockGoalWorth = 80;
// The worth of a step is divided by at least this, so that the end of a goal does not outweigh
// everything else: with one mech left, a step is worth 150 / 4 = 37.5 and not 150.
constexpr int fewestSteps = 4;
// This and the next are paid without regard to goals, so that moves which serve none still differ.
constexpr float anyBlockWorth = 0.05f;
constexpr float anyMechWorth = 0.6f;
constexpr float modeSkillWorth = 8;
constexpr float chargeWorth = 1.5f;
constexpr float unitPairWorth = 4;
constexpr float unitsNearWorth = 0.7f;
// Shares of a goal's step.
constexpr float dentShare = 0.6f;
// For each wanted mech within two cells of a unit.
constexpr float nearGoalShare = 0.05f;
constexpr float almostShapeShare = 0.35f;
constexpr float rowShare = 0.1f;
// Bounds the work for one move, however long the real chain would run.
constexpr int linksForeseen = 4;

using Cell = BoardModel::Cell;

const Shape& Shapes() { return *MasterManager::Instance()->shape; }

const NormaVanish& Slot(int slot) { return StageManager::Instance()->GetCheckedNormaVanishes()[slot]; }

std::vector<Cell> Around(Cell cell) {
    const auto around = Block::GetAroundBlockAddresses(cell);
    return Where(std::vector(around.begin(), around.end()), Block::IsValidAddr);
}

// CollectAtFeet takes such a mech at the foot of a route, and DescentPromise favours bringing it
// down.
bool IsCollected(const MechData& mech) { return mech.dieterm && !mech.levitateWith(); }

int ChargesOf(Block::SMLType size) { return GameEnv::Instance()->isUnitHeart ? int(size) + 1 : 1; }

}  // namespace

// The pointer leads into mechs, so it is stale once HitMech has erased a broken one.
BoardModel::Mech* BoardModel::Spot::On(MapLayer layer) {
    const auto mech = std::ranges::find(mechs, layer, [](const Mech& m) { return m.data->layer; });
    return mech == mechs.end() ? nullptr : &*mech;
}

template <class Test>
bool BoardModel::Spot::Has(Test test) const {
    // With invoke, a test can be a data member or a method of MechData as well as a lambda.
    return std::ranges::any_of(mechs, [&](const Mech& mech) { return std::invoke(test, *mech.data); });
}

bool BoardModel::Spot::IsMatchable() const { return charges > 0 && !Has(&MechData::notUnitMatch); }

BoardModel::BoardModel() {
    const auto stage = StageManager::Instance();
    for (const Cell cell : stage->fieldAddrs) {
        const auto block = stage->SearchBlock(cell.x, cell.y, false, true);
        Spot& spot = At(cell);
        // Each cell of the field must yield a block here. A void one only holds the place, and
        // counts as a gap that Fall may fill.
        spot.hasBlock = !block->isVoid;
        spot.color = block->color;
        // At least 1, because zero charges mean that there is no unit.
        if (const auto unit = block->GetAttachUnit()) spot.charges = std::max(unit->heart, 1);
        for (const auto& mech : block->GetAttachMechs(MechType::None())) {
            // Damage already dealt counts as done: 3 hp with 1 damage leaves 2 hits.
            spot.mechs.push_back({mech->mechData, mech->hp() - mech->damage});
        }
    }
    for (int slot = 0; slot < std::ssize(stage->GetCheckedNormaVanishes()); ++slot) {
        const int left = StatusManager::Instance()->GetNorma(slot);
        if (!Slot(slot).isEnable() || left <= 0) continue;
        // The worth of a step is fixed here and does not rise as the goal nears its end. With 20
        // blocks left it is 80 / 20 = 4. Goals that are met or disabled were skipped, so each
        // keeps its slot number.
        goals.push_back(
            {slot, left, (Slot(slot).block ? blockGoalWorth : goalWorth) / float(std::max(left, fewestSteps))});
    }
}

template <class Test>
float BoardModel::GoalWorth(Test wants) const {
    float worth = 0;
    for (const Goal& goal : goals) {
        if (goal.left > 0 && wants(Slot(goal.slot))) worth += goal.worth;
    }
    return worth;
}

template <class Test>
void BoardModel::Count(Test wants) {
    // Paid before the count goes down, so the step that completes a goal still earns its worth;
    // later ones find nothing left and earn none.
    gain += GoalWorth(wants);
    for (Goal& goal : goals) goal.left -= int(wants(Slot(goal.slot)));
}

float BoardModel::MechWorth(const MechData& mech) const {
    return GoalWorth([&](const NormaVanish& slot) { return slot.mech == mech.group; });
}

void BoardModel::TakeGroup(const std::vector<Cell>& group, Cell touched) {
    const Block::Color color = At(touched).color;
    for (const Cell cell : group) {
        // Asked before the hit, which may remove the very mech that forbids the splash.
        const bool splashes = !At(cell).Has(&MechData::notCauseDamagePuyo);
        Hit(cell);
        for (const Cell next : Around(cell)) {
            // A mech beside several blocks of the group is splashed once, as Hit marks its cell.
            if (splashes && At(next).Has(&MechData::puyo)) Hit(next, true);
        }
    }
    const auto env = GameEnv::Instance();
    const auto units = DeckManager::Instance()->GetSummonUnits(color, int(group.size()), env->numUniUnitCost);
    if (!units.empty()) {
        // The hit has emptied the touched cell. The new unit must stand there before Resolve, so
        // that it falls and matches with the rest.
        At(touched).hasBlock = true;
        At(touched).charges = ChargesOf(units.back()->sml);
        if (At(touched).charges >= env->numSkillHeart) gain += modeSkillWorth;
    }
    Resolve();
}

void BoardModel::Hammer(Cell cell) {
    Hit(cell);
    Resolve();
}

void BoardModel::Wand(Cell cell) {
    // The block stays and becomes a unit with one charge; only a match can set it off now.
    At(cell).charges = 1;
    Resolve();
}

// A splash is the hit that a taken block gives to the mechs around it.
void BoardModel::Hit(Cell cell, bool isSplash) {
    Spot& spot = At(cell);
    // A cell takes one hit until Fall clears the mark. This also ends the recursion between Hit
    // and Detonate when two units lie in each other's blast.
    if (std::exchange(spot.isHit, true)) return;
    if (Mech* front = spot.On(MapLayer::Front)) {
        // Read before HitMech, which may erase this mech.
        const bool shields = front->data->notMana();
        HitMech(spot, *front, isSplash);
        // A shielding mech uses up the hit even when it breaks, and so does a front mech with a
        // middle one behind it.
        if (shields || spot.On(MapLayer::Mid)) return;
        if (spot.charges > 0) return Detonate(cell);
    } else if (spot.charges > 0) {
        return Detonate(cell);
    } else if (Mech* mid = spot.On(MapLayer::Mid)) {
        HitMech(spot, *mid, isSplash);
        if (!spot.On(MapLayer::Mid)) spot.hasBlock = false;
        return;
    } else if (Mech* back = spot.On(MapLayer::Back)) {
        HitMech(spot, *back, false);
    }
    // A cell without a block can still have its back mech hit, but earns nothing as a block.
    if (!std::exchange(spot.hasBlock, false)) return;
    gain += anyBlockWorth;
    Count([&](const NormaVanish& slot) { return slot.block == spot.color; });
}

void BoardModel::HitMech(Spot& spot, Mech& mech, bool isSplash) {
    const MechData& data = *mech.data;
    // A mech with infinite hp matters only if each hit counts; taking 1 from infinity leaves
    // infinity, so it does not break.
    if ((isSplash && !data.puyo) || (std::isinf(mech.hp) && !data.countEach)) return;
    const bool breaks = --mech.hp <= 0;
    gain += anyMechWorth;
    // A goal counts broken mechs, or single hits with countEach. With a step worth 37.5, a mech of
    // 2 hp earns 0.6 + 37.5 * 0.6 = 23.1 for the first hit and 0.6 + 37.5 = 38.1 for the second.
    if (breaks || data.countEach) {
        Count([&](const NormaVanish& slot) { return slot.mech == data.group; });
    } else {
        gain += MechWorth(data) * dentShare;
    }
    if (breaks) std::erase_if(spot.mechs, [](const Mech& m) { return m.hp <= 0; });
}

void BoardModel::Detonate(Cell cell) {
    Spot& spot = At(cell);
    // A slot that asks for a colourless unit accepts one of any colour.
    Count([&](const NormaVanish& slot) { return slot.unit == spot.color || slot.unit == Block::Color::Colorless; });
    if (Mech* back = spot.On(MapLayer::Back)) HitMech(spot, *back, false);
    // A unit with charges left keeps its block and can go off again in a later link.
    if (--spot.charges == 0) spot.hasBlock = false;

    const ShapeData* blast = Shapes().GetShapeData(ShapeType::Remainder, 0);
    if (!blast || Contains(origins, cell)) return;
    for (const Cell target : blast->AdaptEffects(cell, {cell})) Hit(target);
}

void BoardModel::Resolve() {
    for (int link = 0; link < linksForeseen; ++link) {
        Fall();
        // When something was collected, the match waits for the next link, so that it sees the
        // board after the gap has closed.
        if (!CollectAtFeet() && !MatchUnits()) return;
    }
    // The last link has left gaps, and the promises are to be read from a settled board.
    Fall();
}

void BoardModel::Fall() {
    const auto travels = [](const Mech& mech) { return mech.data->together(); };
    for (const auto& route : StageManager::Instance()->DROP_ROUTE_MAP) {
        // A route runs from its foot upward, and each gap takes the nearest block above it. With
        // blocks at heights 1 and 3 only, height 0 takes the one from 1, height 1 the one from 3,
        // and heights 2 and 3 stay empty.
        for (auto gap = route.begin(); gap != route.end(); ++gap) {
            Spot& to = At(gap->addr);
            to.isHit = false;
            if (to.hasBlock) continue;
            const auto source =
                std::find_if(gap, route.end(), [&](const auto& node) { return At(node.addr).hasBlock; });
            // Cleared before the search for a source, so that a gap that stays open does not keep
            // the colour of its old block.
            to.color = Block::Color::Colorless;
            if (source == route.end()) continue;
            Spot& from = At(source->addr);
            // A levitating block stays where it is, and those above it do not pass it.
            if (from.Has(&MechData::levitateWith)) continue;
            to.hasBlock = std::exchange(from.hasBlock, false);
            to.color = from.color;
            to.charges = std::exchange(from.charges, 0);
            // Mechs that are together with the block move along; the others stay with the cell.
            std::ranges::copy_if(from.mechs, std::back_inserter(to.mechs), travels);
            std::erase_if(from.mechs, travels);
        }
    }
}

bool BoardModel::CollectAtFeet() {
    bool hasCollected = false;
    for (const auto& route : StageManager::Instance()->DROP_ROUTE_MAP) {
        Spot& foot = At(route.front().addr);
        const auto mech = std::ranges::find_if(foot.mechs, [](const Mech& m) { return IsCollected(*m.data); });
        if (mech == foot.mechs.end()) continue;
        // Counted before the erase, which makes the iterator invalid.
        Count([&](const NormaVanish& slot) { return slot.mech == mech->data->group; });
        foot.mechs.erase(mech);
        foot.hasBlock = false;
        hasCollected = true;
    }
    return hasCollected;
}

bool BoardModel::MatchUnits() {
    std::vector<Shape::Info> shapes;
    std::vector<Cell> seen;
    for (const Cell cell : StageManager::Instance()->fieldAddrs) {
        if (!At(cell).IsMatchable() || Contains(seen, cell)) continue;
        const auto cluster = UnitsAround(cell);
        seen.insert(seen.end(), cluster.begin(), cluster.end());
        if (std::ssize(cluster) < Shapes().lenMin()) continue;
        std::ranges::move(Shapes().CheckShapeInfos(cluster, false, false), std::back_inserter(shapes));
    }
    // All shapes are found before the first hit, so that one shape cannot destroy another's units.
    // The list of origins must be complete as well, since Detonate looks there to hold back the
    // blasts of members.
    origins.clear();
    for (const auto& shape : shapes) origins.insert(origins.end(), shape.memberSet.begin(), shape.memberSet.end());
    for (const auto& shape : shapes) {
        Count([&](const NormaVanish& slot) { return slot.shape == shape.type; });
        for (const Cell cell : shape.effectList) Hit(cell);
    }
    return !shapes.empty();
}

// The cell itself, and the units that are joined to it.
std::vector<Cell> BoardModel::UnitsAround(Cell start) const {
    std::vector cluster{start};
    // The cluster grows while it is walked, so this goes by index: push_back may move the elements
    // and would break an iterator.
    for (size_t i = 0; i < cluster.size(); ++i) {
        for (const Cell next : Around(cluster[i])) {
            if (At(next).IsMatchable() && !Contains(cluster, next)) cluster.push_back(next);
        }
    }
    return cluster;
}

// Units are worth more the closer they stand to each other, and to the mechs that a goal wants broken.
float BoardModel::UnitPromise() const {
    const auto& cells = StageManager::Instance()->fieldAddrs;
    float promise = 0;
    for (const Cell cell : cells) {
        if (!At(cell).IsMatchable()) continue;
        // The root makes further charges worth less: four are worth 1.5 * 2 = 3, not 6.
        promise += chargeWorth * std::sqrt(float(At(cell).charges));
        for (const Cell other : cells) {
            const int distance = Block::GetDist(cell, other);
            if (distance > 2) continue;
            // The order of the cells makes each pair count once.
            if (other < cell && At(other).IsMatchable()) promise += distance == 1 ? unitPairWorth : unitsNearWorth;
            for (const Mech& mech : At(other).mechs) promise += MechWorth(*mech.data) * nearGoalShare;
        }
    }
    return promise;
}

// One more unit would make a shape that a goal asks for.
float BoardModel::ShapePromise() const {
    if (GoalWorth([](const NormaVanish& slot) { return slot.shape.has_value(); }) == 0) return 0;
    float best = 0;
    for (const Cell cell : StageManager::Instance()->fieldAddrs) {
        if (At(cell).charges > 0 || At(cell).Has(&MechData::notTap) || At(cell).Has(&MechData::hole)) continue;
        // UnitsAround does not test its start, so the empty cell joins the cluster as if the unit
        // stood there already.
        const auto cluster = UnitsAround(cell);
        if (std::ssize(cluster) < Shapes().lenMin()) continue;
        for (const auto& shape : Shapes().CheckShapeInfos(cluster, false, false)) {
            // The best and not the sum, as this is about one unit more.
            best = std::max(best, GoalWorth([&](const NormaVanish& slot) { return slot.shape == shape.type; }));
        }
    }
    return best * almostShapeShare;
}

// What is collected at the foot of its route is worth more the lower it stands.
float BoardModel::DescentPromise() const {
    float promise = 0;
    for (const auto& route : StageManager::Instance()->DROP_ROUTE_MAP) {
        for (int height = 0; height < std::ssize(route); ++height) {
            for (const Mech& mech : At(route[height].addr).mechs) {
                // A penalty that is zero at the foot. With a step worth 37.5, height 4 costs 37.5
                // * 0.1 * 4 = 15 and height 1 costs 3.75, so a fall of three rows gains 11.25.
                if (IsCollected(*mech.data)) promise -= MechWorth(*mech.data) * rowShare * float(height);
            }
        }
    }
    return promise;
}

}  // namespace hx::lab
