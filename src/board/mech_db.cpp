/*
 * Builds the mech definitions from the master records and answers lookups by type and group with a
 * linear search. The constructor does all the writing; the lookups return pointers into the table,
 * so these are good for as long as the database lives. A type may have several definitions, and a
 * lookup for a single one takes the first.
 */
#include "board/mech_db.h"

#include <algorithm>
#include <stdexcept>

#include "data/level_map_object.h"
#include "engine/core/format.h"

namespace hx {
namespace {

// Keeps the order of the table, and gives an empty list when nothing matches.
template <class Key>
std::vector<const MechData*> AllWith(const std::vector<MechData>& definitions, Key MechMaster::* field,
                                     const Key& key) {
    std::vector<const MechData*> found;
    for (const MechData& data : definitions) {
        if (data.*field == key) found.push_back(&data);
    }
    return found;
}

}  // namespace

MechDB::MechDB(std::span<const MechMaster> masterData) {
    for (const MechMaster& master : masterData) {
        if (!AllWith(definitions, &MechMaster::mechId, master.mechId).empty()) {
            throw std::invalid_argument(Format("mechId {0} is given to two mechs", master.mechId));
        }
        // Adding a record may move the earlier ones, so this reference is good for one pass of the
        // loop.
        MechData& data = definitions.emplace_back(MechData{master});
        data.AfterRead();
        // A later definition overwrites an earlier one: true and then false leaves the group at
        // false.
        group2increase[data.group] = data.increase;
        LevelMapObject(LevelMapObjectAttribute{data.letter, data.layer, LevelMapObjectType::Mech, data.type.typeStr});
    }
}

const MechData* MechDB::GetMechDataFromType(const MechType& type) const {
    const auto found = std::ranges::find(definitions, type, &MechData::type);
    // Null for an unknown type.
    return found != definitions.end() ? &*found : nullptr;
}

std::vector<const MechData*> MechDB::GetMechDataListFromType(const MechType& type) const {
    return AllWith(definitions, &MechMaster::type, type);
}

std::vector<const MechData*> MechDB::GetMechDatasFromGroup(const MechGroup& grp) const {
    return AllWith(definitions, &MechMaster::group, grp);
}

MechGroup MechDB::GetMechGroupFromType(const MechType& type) const {
    const MechData* data = GetMechDataFromType(type);
    return data ? data->group : MechGroup::None();
}

bool MechDB::IsIncrease(const MechGroup& grp) const {
    const auto found = group2increase.find(grp);
    // An unknown group counts as not spreading, and asking does not add it to the map.
    return found != group2increase.end() && found->second;
}

}  // namespace hx
