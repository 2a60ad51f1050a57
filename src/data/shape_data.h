#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/block.h"
#include "data/localized_text.h"
#include "data/shape_type.h"
#include "framework/serializable_guid.h"

namespace hx {

class Archive;

// One step of the walker that marks the cells a shape strikes.
struct ShapeEffectRecipe {
    Block::Dir6 dir = Block::Dir6::None;
    // The cell that the step reaches is hit.
    bool active = false;
    // After the step the walker returns to the shape's start.
    bool term = false;

    bool operator==(const ShapeEffectRecipe&) const = default;
};

// One stroke of a shape's effect.
struct ShapeParts {
    // Only the last of these steps hits its cell.
    std::vector<Block::Dir6> moves;
    std::vector<std::string> moveStrs;
    // The steps as keypad digits, which is how they are authored.
    std::string moveStr;
    // So many cells are hit in the last direction.
    int repeat = 0;
    // Rings of hits around the cell reached.
    int around = 0;
    // The next part goes on from here and not from the start.
    bool cont = false;

    static std::vector<ShapeEffectRecipe> GetRecipes(std::span<const ShapeParts> datas);

    void Fields(Archive& a);
    void BeforeWrite();
    void AfterRead();
};

// A pattern of charged units and what it strikes, as it is authored.
struct ShapeMaster {
    int shapeId = 0;
    SerializableGuid guid;
    bool disabled = false;
    // Matches only in the bonus phase.
    bool lxOnly = false;
    // Matches only in place of another shape.
    bool upgradeOnly = false;
    // Is never cast: once it has matched, `divideTypeT` is looked for in place of `divideTypeF`.
    bool divideOnly = false;
    // Never matches; pieces and skills cast it on a cell.
    bool directOnly = false;
    LocalizedText shapeName;
    ShapeType type = ShapeType::None;
    ShapeType divideTypeF = ShapeType::None;
    ShapeType divideTypeT = ShapeType::None;
    // Longer shapes are looked for first, and score more.
    int length = 0;
    // The steps from the first member over all the others.
    std::vector<Block::Dir6> dirs;
    std::vector<std::string> dirStrs;
    std::string dirStr;
    int dial60 = 0;
    std::vector<ShapeParts> effects;
    // The match animation, the number of steps to the member it stands on, and its turn.
    std::string animeState;
    int animeBaseIndex = 0;
    int animeDial60 = 0;
    std::string picture;
    // Seconds: for the whole effect, before its first hit, and between two hits.
    float animePeriodTime = 0;
    float animeDestroyDelayTime = 0;
    float animeDestroyStepTime = 0;

    void Fields(Archive& a);
    void BeforeWrite();
    void AfterRead();
};

// A shape in one of its six rotations. A member set holds each cell once, in the order of the chain.
struct ShapeData : ShapeMaster {
    using Cells = std::vector<Block::IVector2>;

    ShapeData(const ShapeMaster& master, int rotation);

    std::vector<ShapeEffectRecipe> recipes;

    // Whether the chain can be walked over the members from the one at `memberIndex`.
    bool IsMatchMember(std::span<const Block::IVector2> members, int memberIndex, Cells& memberSet,
                       Cells& effectList) const;
    // The members and then the cells that the walker hits from `addr`, as far as they are in the field.
    Cells AdaptEffects(Block::IVector2 addr, const Cells& memberSet) const;
};

}  // namespace hx
