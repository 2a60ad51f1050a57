#pragma once

#include <map>
#include <span>
#include <vector>

#include "data/mech_data.h"

namespace hx {

// The table of mech definitions. Building it lets level maps name each mech by its letter.
class MechDB {
public:
    // Throws when an id is repeated.
    explicit MechDB(std::span<const MechMaster> masterData);

    // In the order of the masters. The records never move.
    const std::vector<MechData>& mechDb() const { return definitions; }

    const MechData* GetMechDataFromType(const MechType& type) const;
    std::vector<const MechData*> GetMechDataListFromType(const MechType& type) const;
    std::vector<const MechData*> GetMechDatasFromGroup(const MechGroup& grp) const;
    // "None" for a type that no definition has.
    MechGroup GetMechGroupFromType(const MechType& type) const;
    // Whether the last definition of the group spreads.
    bool IsIncrease(const MechGroup& grp) const;

private:
    std::vector<MechData> definitions;
    std::map<MechGroup, bool> group2increase;
};

}  // namespace hx
