#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/block.h"
#include "data/mech_group.h"
#include "data/shape_type.h"
#include "engine/draw/picture.h"

namespace hx {

class Archive;

namespace Norma {
constexpr int VanishMax = 4;
constexpr int StarScoreNum = 3;
}  // namespace Norma

// Each is a kind, an underscore, and a mech group, colour, shape or item class. Unit_Colorless is any unit.
enum class NormaTarget {
    None,
    Mech_Bubble,
    Mech_BlueGem,
    Mech_PinkGem,
    Mech_Wood,
    Mech_Brick,
    Mech_Ice,
    Block_Red,
    Unit_Red,
    Block_Green,
    Unit_Green,
    Block_Blue,
    Unit_Blue,
    Block_Yellow,
    Unit_Yellow,
    Unit_Colorless,
    Mech_Glass,
    Mech_Wolf,
    Mech_Chain,
    Mech_Thorn,
    Mech_Toaster,
    Shape_Diamond,
    Shape_Wye25,
    Shape_Straight3,
    Shape_Triangle,
    Shape_Xshape5,
    Item_ItemHammer,
    Item_ItemShuffle,
    Item_ItemWand,
};

// One goal: so many of one kind of thing. At most one of mech, unit, block, shape and item is set.
struct NormaVanish {
    int num = 0;
    std::string target;
    std::optional<NormaTarget> normaTarget;
    std::optional<MechGroup> mech;
    std::optional<Block::Color> unit;
    std::optional<Block::Color> block;
    std::optional<ShapeType> shape;
    std::optional<std::string> item;
    // The icon, which the deck fills in. A sprite wins over the name.
    std::string picture;
    Picture sprite;

    bool isEnable() const { return num > 0 && normaTarget != NormaTarget::None; }
    // Takes the target from `nrm`, or else from the text. Throws for a text that names no target.
    void SetTarget(const std::string& tgt, std::optional<NormaTarget> nrm);
    // Without the icon.
    NormaVanish DeepCopy() const;

    void Fields(Archive& a);
    void BeforeWrite();
    void AfterRead() { SetTarget(target, std::nullopt); }
};

// How a level is won and scored.
struct NormaData {
    // The move limit; 0 is none.
    int steps = 0;
    int score = 0;
    int gaugeMaxScore = 0;
    std::vector<int> starScores;
    // Never fewer than Norma::VanishMax.
    std::vector<NormaVanish> vanishs = std::vector<NormaVanish>(Norma::VanishMax);

    NormaData DeepCopy() const;

    void Fields(Archive& a);
    void AfterRead();
};

}  // namespace hx
