#pragma once

#include <string>
#include <vector>

#include "data/block.h"
#include "data/localized_text.h"
#include "data/map_layer.h"
#include "data/mech_group.h"
#include "framework/serializable_guid.h"

namespace hx {

class Archive;

enum class MapViewLayer { Hide, Land, Back, Mid, Front, Surface };

// One kind of mech as it is authored. The lists go by the hit points left.
struct MechMaster {
    int mechId = 0;
    SerializableGuid guid;
    LocalizedText mechName;
    // Stands for the mech in a level's map.
    std::string letter;
    // For each hit that damages it.
    int score = 0;
    // Zero in a file means infinite.
    float hp = 0;
    MechType type;
    MechGroup group;
    // Only the level editor shows its pictures.
    bool editOnly = false;
    // Entry n - 1 for n points left.
    std::vector<std::string> pictures;
    // The particle child of its template that is shown.
    std::string particle;
    // Entry n is the animator trigger of a hit that leaves n points.
    std::vector<std::string> breakAnimes;
    // Decides the order in which a hit reaches the mechs of a block.
    MapLayer layer = MapLayer::Land;
    MapViewLayer viewLayer = MapViewLayer::Hide;
    Block::InterType appear = Block::InterType::Instant;

    // Stops hits, taps and traces.
    bool obstacle = false;
    // Does not travel with its block.
    bool levitate = false;
    // Is bound to its block.
    bool bind = false;
    // Stands in place of its block, which can then carry no unit.
    bool unify = false;
    // Is hit when a move takes a block beside it.
    bool puyo = false;
    bool hole = false;
    // Is collected at the lower end of its drop route.
    bool dieterm = false;
    // The size in percent of the block and of its unit; entry n - 1 for n points left.
    std::vector<int> reduces;
    std::vector<int> unitReduces;
    // New blocks come out of it.
    bool emitter = false;
    // Nothing falls out of its cell, or into it from above.
    bool terminator = false;
    bool ceilTerminator = false;
    // What falls into a portal comes out of the exit of the same number.
    bool portal = false;
    bool exit = false;
    // Spreads after every move that has hit none of its kind.
    bool increase = false;
    // Cannot be overgrown.
    bool antiIncrease = false;
    bool darken = false;
    // Its block cannot be tapped, but can be part of a group.
    bool cover = false;
    bool noSlip = false;
    // Explodes along a line when it is hit.
    bool yubaku = false;
    // Marks that the end effects of the bomb skills look for and set off.
    bool onlySkillActivation = false;
    bool bombMech = false;
    // Every point of damage counts as one broken mech.
    bool countEach = false;

    void Fields(Archive& a);
    void AfterRead();
};

// A definition in the mech table, with what follows from its attributes.
struct MechData : MechMaster {
    bool restrain() const { return bind || unify; }
    bool together() const { return restrain() && !levitate; }
    bool levitateWith() const { return levitate && bind; }
    bool inhibit() const { return obstacle && bind; }
    bool notMana() const { return obstacle; }
    bool notTap() const { return obstacle || cover; }
    bool behind() const { return hole || unify; }
    bool notUnitMatch() const { return inhibit(); }
    bool cantIncrease() const { return inhibit() && !unify; }
    bool notCauseDamagePuyo() const { return bind; }
    bool unplayable() const { return hole; }
    bool hideUnify() const { return layer == MapLayer::Back && viewLayer == MapViewLayer::Surface; }
};

// The save's statistics of one mech group.
struct MechInfo {
    MechInfo() = default;
    explicit MechInfo(std::string groupStr) : groupStr(std::move(groupStr)) {}

    std::string groupStr;
    int breakCount = 0;
    int breakAtOnceMax = 0;
    // No definition has the group any more.
    bool error = false;

    void Fields(Archive& a);
};

}  // namespace hx
