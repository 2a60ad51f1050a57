/*
 * Checks how values are wrapped into JSON arrays and read back, how one type is converted into
 * another, and how guids are compared and written.
 */
#include "framework/json_helper.h"

#include <gtest/gtest.h>

#include "data/player_data.h"

namespace hx {
namespace {

TEST(JsonHelper, SingleValuesAreWrappedAndBareArraysRead) {
    EXPECT_EQ(ToArrayDump(std::vector{1, 2}), R"([{"obj":1},{"obj":2}])");
    EXPECT_EQ(ToArrayDump(std::vector<int>()), "[]");
    EXPECT_EQ(JsonHelper::toJsonArray<int>(nullptr), "<null>");
    // Reading takes plain objects without the obj wrapper that writing adds.
    EXPECT_EQ(JsonHelper::getJsonArray<ItemInfo>(R"([{},{"num":3}])").at(1).num, 3);
}

TEST(JsonHelper, AConversionFillsOnlyTheSharedFields) {
    const ItemInfo item{SerializableGuid::New(), 5, 2};
    const auto unit = DeepConvert<UnitInfo>(item);
    EXPECT_EQ(unit.guid, item.guid);
    EXPECT_EQ(unit.useCount, 2);
    // ItemInfo brings no state, so the unit keeps its default.
    EXPECT_EQ(unit.state, UnitInfo().state);
}

TEST(SerializableGuid, ItIsComparedAsStoredAndShownCanonically) {
    const SerializableGuid loose("0123456789ABCDEF0123456789ABCDEF");
    EXPECT_EQ(loose.ToString(), "01234567-89ab-cdef-0123-456789abcdef");
    // Equality looks at the stored text, so the same digits in capitals and without hyphens make a
    // different guid. Strict reading refuses that loose form, although it can be written.
    EXPECT_NE(loose, SerializableGuid(loose.ToString()));
    EXPECT_EQ(Json::Write(SerializableGuid()), R"({"v":""})");
    EXPECT_THROW(Json::Read<SerializableGuid>(Json::Write(loose), Json::Check::Strict), JsonError);
}

}  // namespace
}  // namespace hx
