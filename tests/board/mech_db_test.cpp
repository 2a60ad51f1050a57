/*
 * Checks how the table of mechs is built from its definitions and what it answers by type and by
 * group, first on small tables and last on the shipped data. Building a table also registers level
 * letters in a store shared with the rest of the game, so the tests compare that store's count
 * before and after.
 */
#include "board/mech_db.h"

#include <cmath>

#include "data/level_map_object.h"
#include "engine/draw/picture.h"
#include "engine/json/json.h"
#include "support/engine_test.h"

namespace hx {
namespace {

using MechTable = EngineTest;
using Masters = std::vector<MechMaster>;

TEST_F(MechTable, DefinitionsAreFoundByTypeAndByGroup) {
    const int lettersBefore = LevelMapObject::Count();
    const MechDB table(Json::Read<Masters>(R"([
        {"mechId": 1, "letter": "z", "typeStr": "Moss1", "groupStr": "Moss", "hp": 0, "increase": true},
        {"mechId": 2, "letter": "z", "typeStr": "Moss2", "groupStr": "Moss", "hp": 2},
        {"mechId": 3, "letter": "r", "typeStr": "Mould", "groupStr": "Mould", "increase": true}])"));

    // An authored hp of 0 is stored as infinity. A type without a definition gives null, as the
    // coin does below.
    EXPECT_TRUE(std::isinf(table.GetMechDataFromType(MechType("Moss1"))->hp));
    EXPECT_EQ(table.GetMechDataFromType(MechType("Moss2"))->hp, 2);
    EXPECT_EQ(table.GetMechDataFromType(MechType::Coin()), nullptr);
    EXPECT_EQ(table.GetMechDatasFromGroup(MechGroup("Moss")).size(), 2);
    EXPECT_EQ(table.GetMechGroupFromType(MechType("Moss2")), MechGroup("Moss"));
    EXPECT_FALSE(table.IsIncrease(MechGroup("Moss"))) << "the last definition decides";
    EXPECT_TRUE(table.IsIncrease(MechGroup("Mould")));
    // Of z, z and r just the first z is new, since r already stands for a red block.
    EXPECT_EQ(LevelMapObject::Count(), lettersBefore + 1) << "a letter that is taken keeps its meaning";
}

TEST_F(MechTable, ARepeatedIdIsRefused) {
    const auto masters = Json::Read<Masters>(R"([{"mechId": 7, "letter": "z"}, {"mechId": 7, "letter": "Z"}])");
    EXPECT_THROW(MechDB{masters}, std::invalid_argument);
}

TEST_F(MechTable, GroupsAreNumberedAsTheyAreFirstNamed) {
    EXPECT_EQ(MechGroup(""), MechGroup::None());
    EXPECT_EQ(int(MechGroup::Exit()), 1);
    EXPECT_EQ(int(MechGroup("Moss")), 2);
    EXPECT_EQ(MechGroup(2), MechGroup("Moss"));
    // An unknown number gives None and adds no group, so the count below is still None, Exit and
    // Moss.
    EXPECT_EQ(MechGroup(99), MechGroup::None());
    EXPECT_EQ(MechGroup::COUNTNUM(), 3);
}

TEST_F(MechTable, ATypesNumberIsTheOneItEndsIn) {
    // Digits count only at the end, so the first 3 of 3Exit10 is ignored, and a name without a
    // number gives 1.
    for (const auto& [name, number] : {std::pair{"Exit", 1}, {"Exit2", 2}, {"3Exit10", 10}, {"42", 42}, {"", 1}}) {
        EXPECT_EQ(MechType(name).SuffixNum(), number) << name;
    }
}

TEST_F(MechTable, EveryAuthoredMechHasALetterOfItsOwnAndAPictureForEachStep) {
    const auto masters = Json::Load<Masters>("data/mechs.json");
    const int lettersBefore = LevelMapObject::Count();
    const MechDB table(masters);
    // A letter already taken would not raise the count, so this finds a clash with another mech or
    // with a block.
    EXPECT_EQ(LevelMapObject::Count(), lettersBefore + std::ssize(masters));

    for (const MechData& mech : table.mechDb()) {
        SCOPED_TRACE(mech.type.typeStr);
        // Infinity has no value as an integer, so it is sorted out before the cast; such a mech
        // needs a single picture.
        const size_t steps = std::isinf(mech.hp) ? 1 : size_t(mech.hp);
        EXPECT_EQ(mech.pictures.size(), steps);
        for (const std::string& name : mech.pictures) EXPECT_TRUE(Picture::Find(name)) << name;
        EXPECT_TRUE(mech.reduces.empty() || mech.reduces.size() == steps);
        EXPECT_TRUE(mech.together() || mech.appear == Block::InterType::Instant) << "nothing would start its fall";
    }
}

}  // namespace
}  // namespace hx
