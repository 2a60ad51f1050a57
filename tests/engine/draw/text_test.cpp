/*
 * Measures blocks of text and checks how wrapping, alignment and shrinking change the box, mostly
 * by setting one measurement against another, so that no glyph's width is written down.
 */
#include "engine/draw/text.h"

#include <gtest/gtest.h>

namespace hx {

TEST(Text, LinesBreakAtTheWidthAndAreEquallyHighInBothLanguages) {
    for (const char* text : {"Once upon a time there was a witch", "むかしむかし、あるところに魔女がいました。",
                             "Supercalifragilisticexpialidocious"}) {
        TextBlock block{text, {.size = 40}};
        EXPECT_EQ(block.Measure().y, 50) << text;
        // The right side is measured while no width is set, so it is the unbroken line; 0.7 of it
        // forces one break, and two lines of 50 make 100.
        block.wrapWidth = block.Measure().x * 0.7f;
        EXPECT_LE(block.Measure().x, block.wrapWidth) << text;
        EXPECT_EQ(block.Measure().y, 100) << text;
    }
}

TEST(Text, JapaneseBreaksBetweenPhrasesAndCentredLinesAreBalanced) {
    const auto widthOf = [](const char* line) { return TextBlock{line, {.size = 40}}.Measure().x; };
    const auto wrapped = [](const char* text, TextAlign align, float room) {
        return TextBlock{text, {.size = 40}, align, room}.Measure().x;
    };
    // All but the last character would fit, yet the break falls before オオカミ, because a phrase is
    // not split.
    EXPECT_NEAR(wrapped("森の奥のオオカミ", TextAlign::Left, widthOf("森の奥のオオカ") + 5), widthOf("森の奥の"), 1);

    const float room = widthOf("the wolf ran off to the") + 5;
    EXPECT_NEAR(wrapped("the wolf ran off to the wood", TextAlign::Left, room), room - 5, 1);
    EXPECT_LT(wrapped("the wolf ran off to the wood", TextAlign::Centre, room), room * 0.75f);
}

TEST(Text, ItShrinksOnlyAsFarAsItMustAndMay) {
    const TextBlock block{"Whispering Woods", {.size = 40}};
    const Vec2 size = block.Measure();
    EXPECT_EQ(block.ShrunkToFit(size, 10).style.size, 40);
    // 40 * 0.75 is 30, and the tolerance admits 27.9 to 30.1.
    EXPECT_NEAR(block.ShrunkToFit(size * 0.75f, 10).style.size, 29, 1.1f);
    EXPECT_EQ(block.ShrunkToFit({1, 1}, 10).style.size, 10);
}

TEST(Text, BrokenEncodingsAreMeasuredAllTheSame) { EXPECT_GT(TextBlock{"\xff\xe7\x99"}.Measure().x, 0); }

}  // namespace hx
