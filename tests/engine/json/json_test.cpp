/*
 * Drives two sample types through Json in both directions. The same Fields method serves writing
 * and reading, so the order of its calls is the order in the text, and AfterRead judges a value
 * once its fields are in. Strict reading refuses unknown, repeated and missing fields and says
 * where the fault lies, while the default reading lets gaps and extras pass but still throws
 * JsonError on garbage.
 */
#include "engine/json/json.h"

#include <gmock/gmock.h>

#include "engine/anim/ease.h"
#include "engine/draw/picture.h"
#include "support/engine_test.h"

namespace hx {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The gap before 3 makes a value differ from its position in the list, so writing the position
// instead of the value would show.
enum class Fruit { Apple, Peach = 3 };

struct Basket {
    int count = 7;
    Fruit fruit = Fruit::Apple;

    void Fields(Archive& a) {
        a.Required("count", count);
        a("fruit", fruit);
        // Writes the name beside the number. On reading the name wins: fruit 0 with fruitStr
        // "Peach" gives Peach.
        a.Mirror("fruitStr", fruit);
    }
    void AfterRead() const {
        // The message carries no place of its own; the reader puts the path in front, as in
        // "baskets[0]: expected no debts".
        if (count < 0) throw std::invalid_argument("expected no debts");
    }
};

struct Stall {
    std::string name;
    float price = 0.8f;
    bool isOpen = false;
    std::vector<Basket> baskets;
    Vec2 place{};
    Rgba awning;
    Curve rush;
    Picture sign;

    void Fields(Archive& a) {
        a("name", name);
        a("price", price);
        a("isOpen", isOpen);
        a("baskets", baskets);
        a("place", place);
        a("awning", awning);
        a("rush", rush);
        a("sign", sign);
    }
};

using JsonTest = EngineTest;

TEST_F(JsonTest, FieldsAreWrittenInTheirOrderAndReadBack) {
    const Stall stall{
        "\"桃\"\n", 0.8f, true, {{2, Fruit::Peach}}, {1, -2.5f}, Rgba::Hex(0xffcc00), {{0, 1, Ease::Linear}},
        "item_wand"};
    const std::string text =
        R"({"name":"\"桃\"\n","price":0.8,"isOpen":true,"baskets":[{"count":2,"fruit":3,"fruitStr":"Peach"}],)"
        R"("place":[1.0,-2.5],"awning":"#ffcc00ff","rush":[{"time":0.0,"value":1.0,"ease":1}],"sign":"item_wand"})";
    EXPECT_EQ(Json::Write(stall), text);
    // The types have no comparison, so the value read back is written again and the two texts are
    // compared.
    EXPECT_EQ(Json::Write(Json::Read<Stall>(text, Json::Check::Strict)), text);
}

TEST_F(JsonTest, AStoredTextMayLackFieldsAndHaveOthers) {
    // A null name and an empty basket both pass here, and the missing count keeps its default of 7
    // although Fields calls it required.
    const auto stall = Json::Read<Stall>(R"({"new":1,"name":null,"baskets":[{},{"fruit":0,"fruitStr":"Peach"}]})");
    EXPECT_EQ(stall.price, 0.8f);
    ASSERT_EQ(stall.baskets.size(), 2U);
    EXPECT_EQ(stall.baskets[0].count, 7);
    EXPECT_EQ(stall.baskets[1].fruit, Fruit::Peach);
}

TEST_F(JsonTest, AFaultInAnAuthoredTextNamesItsPlace) {
    // Each complaint is only a part of the message, mostly the path and the reason. 4000000000 is
    // whole but lies above 2147483647, the largest 32-bit int.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"prize":1})", "stall.json: unknown field \"prize\""},
        {R"({"name":"a","name":"b"})", "\"name\" is given twice"},
        {R"({"name":3})", "name: expected a text, not 3"},
        {R"({"baskets":[{"count":1},{}]})", "baskets[1]: expected the field \"count\""},
        {R"({"baskets":[{"count":1.5}]})", "baskets[0].count: expected a whole number"},
        {R"({"baskets":[{"count":4000000000}]})", "expected a 32-bit number"},
        {R"({"baskets":[{"count":-1}]})", "baskets[0]: expected no debts"},
        {R"({"baskets":[{"count":1,"fruit":"Plum"}]})", "fruit: expected one of Apple, Peach"},
        {R"({"place":[1]})", "place: expected [x, y]"},
        {R"({"awning":"gold"})", "awning: expected a colour"},
        {R"({"sign":"nothing"})", "sign: there is no picture"},
        {"{\n\"name\" 1}", "line 2"},
    };
    for (const auto& [text, complaint] : cases) {
        Stall stall;
        const auto read = [&] {
            Json::ReadWith(text, "stall.json", Json::Check::Strict, [&](Archive& a) { a.Value(stall); });
        };
        EXPECT_THAT(read, ThrowsMessage<JsonError>(HasSubstr(complaint))) << text;
    }
}

TEST_F(JsonTest, GarbageIsRefused) {
    // Nested 200,000 deep, this must end in a JsonError; a reader that recursed without a limit
    // would run out of stack and take the test program down.
    const std::string deep = "{\"x\":" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
    for (const std::string& text :
         {std::string(), std::string("[]"), std::string("null"), std::string("{\"name\":\"\xff\"}"),
          std::string("{\"price\":1e999}"), std::string("{\"baskets\":{}}"), deep}) {
        EXPECT_THROW(Json::Read<Stall>(text), JsonError) << text.substr(0, 20);
    }
}

}  // namespace
}  // namespace hx
