#pragma once

#include <array>
#include <optional>
#include <vector>

#include "data/block.h"

namespace hx {
struct MechData;
enum class MapLayer;
}  // namespace hx

namespace hx::lab {

// What a sensible player can foresee of a move, and what it would be worth. It follows hits, straight falls and unit
// matches; it knows nothing of the blocks still to come, of slips or of skills.
class BoardModel {
public:
    using Cell = Block::IVector2;

    // The board and the goals of the running stage.
    BoardModel();

    // Each plays the move on this model.
    void TakeGroup(const std::vector<Cell>& group, Cell touched);
    void Hammer(Cell cell);
    void Wand(Cell cell);

    // The progress made since the copy was taken, and the promise of what stands on the board now.
    float Worth() const { return gain + UnitPromise() + ShapePromise() + DescentPromise(); }

private:
    struct Mech {
        const MechData* data;
        float hp;
    };

    struct Spot {
        bool hasBlock = false;
        // Colourless for a block that has yet to come.
        Block::Color color = Block::Color::Colorless;
        // The detonations that its unit has left; 0 without a unit.
        int charges = 0;
        std::vector<Mech> mechs;
        bool isHit = false;

        Mech* On(MapLayer layer);
        template <class Test>
        bool Has(Test test) const;
        bool IsMatchable() const;
    };

    struct Goal {
        int slot;
        int left;
        // Of one step toward it.
        float worth;
    };

    Spot& At(Cell cell) { return spots[cell.x][cell.y]; }
    const Spot& At(Cell cell) const { return spots[cell.x][cell.y]; }
    template <class Test>
    float GoalWorth(Test wants) const;
    template <class Test>
    void Count(Test wants);
    float MechWorth(const MechData& mech) const;

    void Hit(Cell cell, bool isSplash = false);
    void HitMech(Spot& spot, Mech& mech, bool isSplash);
    void Detonate(Cell cell);
    void Resolve();
    void Fall();
    bool CollectAtFeet();
    bool MatchUnits();
    std::vector<Cell> UnitsAround(Cell start) const;

    float UnitPromise() const;
    float ShapePromise() const;
    float DescentPromise() const;

    std::array<std::array<Spot, Block::fieldH>, Block::fieldW> spots;
    std::vector<Goal> goals;
    // The members of the shapes that are playing, which cast no effect of their own.
    std::vector<Cell> origins;
    float gain = 0;
};

}  // namespace hx::lab
