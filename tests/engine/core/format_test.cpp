/*
 * Checks the text formatting with its placeholders, the conversion between enum values and names,
 * and the clock's conversion of ticks into dates.
 */
#include "engine/core/format.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"

namespace hx {
namespace {

enum class Mood { None = -1, 待機状態, Glad };

TEST(Format, FillsPlaceholdersInEveryStyle) {
    // Among the rules shown: 6.75 rounds up to 06.8, a negative int8_t is written in hex at its
    // own width, -0.001 loses its sign when it rounds to zero, an enum value without a name
    // appears as its number, and a placeholder without an argument stays as it is.
    const std::pair<std::string, std::string> cases[] = {
        {Format("9:{0:00.0}", 6.75f), "9:06.8"},
        {Format("{0}:{1:D2}", 26, 5), "26:05"},
        {Format("{0:#,0} {1:#,0} {2:N0}", 1234567, 0, -1000), "1,234,567 0 -1,000"},
        {Format("{0:x}_{1:X4}", int8_t{-1}, 171), "ff_00AB"},
        {Format("{0:0.##} {1:F2}", 1.5, -0.001), "1.5 0.00"},
        {Format("{1}{0}{1}", 0.8f, "|"), "|0.8|"},
        {Format("[{0,4}][{0,-4}]", 12), "[  12][12  ]"},
        {Format("{0} {1} {2} {3}", Mood::待機状態, Mood(9), true, std::optional<int>{}), "待機状態 9 True "},
        {Format("{{{0}}} {7} {x} {", 1), "{1} {7} {x} {"},
    };
    for (const auto& [got, wanted] : cases) EXPECT_EQ(got, wanted);
}

TEST(EnumNames, GoBothWays) {
    EXPECT_EQ(ParseEnum<Mood>("None"), Mood::None);
    EXPECT_EQ(ParseEnum<Mood>("glad"), std::nullopt);
    EXPECT_EQ(ParseEnum<Mood>(""), std::nullopt);
    EXPECT_EQ(EnumValues<Mood>(), (std::vector{Mood::None, Mood::待機状態, Mood::Glad}));
}

TEST(Clock, TicksCountFromTheYearOne) {
    // A tick is 100 ns, so a day has 864,000,000,000 of them and this value is 730,119 days.
    EXPECT_EQ(Clock::Text(630'822'816'000'000'000, "%Y%m%d-%H%M%S"), "20000101-000000");
    EXPECT_EQ(Clock::Text(Clock::maxTicks, "%Y%m%d-%H%M%S"), "99991231-235959");
}

}  // namespace
}  // namespace hx
