#pragma once

#include <set>
#include <span>
#include <vector>

#include "data/shape_data.h"
#include "engine/core/ref.h"

namespace hx {

class BlockCtrl;

// The enabled shapes in all six rotations, and the search for them in a cluster of charged units.
class Shape {
public:
    // A shape that was found, or cast on a cell.
    struct Info {
        ShapeType type = ShapeType::None;
        Block::IVector2 startAddr;
        int dial60 = 0;
        // Each member once, in the order of the chain.
        std::vector<Block::IVector2> memberSet;
        // The cells to hit, in order.
        std::vector<Block::IVector2> effectList;
    };

    explicit Shape(std::span<const ShapeMaster> masterData);

    const std::vector<ShapeData>& shapes() const { return table; }
    // The fewest units that can match outside the bonus phase; more than the field holds when no shape can.
    int lenMin() const;

    // Null for a shape that is switched off.
    const ShapeData* GetShapeData(ShapeType type, int dial60) const;
    const ShapeData* GetShapeData(const Info& info) const { return GetShapeData(info.type, info.dial60); }
    static const std::vector<Block::IVector2>& GetEffectBlocks(const Info& shapeInfo) { return shapeInfo.effectList; }

    // Longer shapes come first. A further match counts when it takes in a new member or strikes a new cell.
    std::vector<Info> CheckShapeInfos(const std::vector<Block::IVector2>& members, bool isMostOnly,
                                      bool isLumivex) const;
    std::vector<Info> CheckShapeInfos(const std::vector<Ref<BlockCtrl>>& members, bool isMostOnly,
                                      bool isLumivex) const;

private:
    std::vector<ShapeData> table;
    std::set<int> lens;
};

}  // namespace hx
