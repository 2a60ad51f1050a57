/*
 * Checks small helpers by giving them short inputs and comparing whole results: names for copies,
 * file names split into tags, weighted and shuffled picks, pictures looked up by base name, and
 * the PNG chunk reader. The name and PNG tests need no engine, while the others run in an
 * EngineTest. PNG files are put together in memory from Chunk and PngHead, so a test can cut them
 * or falsify a length at will.
 */
#include <gmock/gmock.h>

#include "framework/collections.h"
#include "framework/file_tag.h"
#include "framework/file_util.h"
#include "framework/image_manager.h"
#include "framework/png_format.h"
#include "support/engine_test.h"

namespace hx {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

TEST(FileUtil, ACopyCountsTheLastNumberUp) {
    for (const auto& [name, copy] : std::vector<std::pair<std::string, std::string>>{
             {"森", "森 (1)"},
             {"Wood (9)", "Wood (10)"},
             {"Wood (1) (2) old", "Wood (1) (3)"},
             {"Wood (1) (x)", "Wood (2)"},
             {"Wood(1)", "Wood(1) (1)"},
             {" (1)", " (1) (1)"},
             {"first\nWood (4)", "Wood (5)"},
             {"Wood (2147483647)", "Wood (2147483648)"},
             {"Wood (99999999999)", "Wood (99999999999) (1)"},
         }) {
        // The last number in brackets after a space goes up by one and all behind it is dropped,
        // as is any line before the last. With no such number, no name before it, or one too long
        // to count, " (1)" is added instead. Counting goes past the largest 32-bit int.
        EXPECT_EQ(Qento::FileUtil::GetDuplicatedName(name), copy);
    }
}

TEST(FileTag, ANameSplitsIntoFoldersKindsAndOneNumber) {
    const FileTag logo("chara/icon/logo.enus.png");
    EXPECT_THAT(logo.dirs(), ElementsAre("chara", "icon"));
    EXPECT_TRUE(logo.IsBaseName("logo") && logo.IsPng() && logo.IsNot_jaJP() && !logo.hasNumber());
    EXPECT_FALSE(FileTag("logo.png.enus").IsPng() || FileTag("logo.PNG").IsPng());

    // Of several tags the last usable number counts, here 03: the negative and the oversized one
    // are passed over. The tag keeps its leading zero, but the rebuilt name does not.
    const FileTag frame("bg.5.03.-1.99999999999.");
    EXPECT_EQ(frame.numberTagStr(), "03");
    EXPECT_EQ(frame.GetNameWithNumber(), "bg.3");
    EXPECT_THAT(FileTag("tutorial_3_1.2").SplitNumbers(), ElementsAre(3, 1));
    EXPECT_THAT(FileTag("a_b").SplitNumbers(), ElementsAre(0));
}

using Utilities = EngineTest;

TEST_F(Utilities, GachaFollowsTheWeights) {
    std::array<int, 4> counts{};
    for (int i = 0; i < 6000; ++i) ++counts.at(RandomUtil::Gacha(std::array{0, 5, 0, 1}));
    EXPECT_EQ(counts[0] + counts[2], 0);
    // Index 3 has one sixth of the weight, so about 1000 of 6000 draws; 120 is some four standard
    // deviations. With no positive weight at all the result is -1.
    EXPECT_NEAR(counts[3], 1000, 120);
    EXPECT_EQ(RandomUtil::Gacha(std::array{0, -3}), -1);
}

TEST_F(Utilities, ShuffleTakeGivesAllForNoCountOrTooLargeAOne) {
    const std::vector items{1, 2, 3};
    for (const int take : {0, -1, 4}) EXPECT_THAT(ShuffleTake(items, take), testing::UnorderedElementsAre(1, 2, 3));
    EXPECT_EQ(ShuffleTake(items, 2).size(), 2);
}

TEST_F(Utilities, PicturesAreFoundByTheirBaseName) {
    EXPECT_FALSE(ImageManager::GetNormaSprite("unit_alice"));
    Make([](Node root) {
        root.Add<ImageManager>().normaImages = {"unit_alice.2", "unit_alice", "unit_neko", "unit_alice.1"};
    });
    // The number in the name asked for is ignored and the first match in list order wins, whereas
    // the plural call returns the matches sorted.
    EXPECT_EQ(ImageManager::GetNormaSprite("unit_alice.7"), "unit_alice.2");
    EXPECT_THAT(ImageManager::GetNormaSprites("unit_alice"), ElementsAre("unit_alice", "unit_alice.1", "unit_alice.2"));
}

std::string Chunk(const std::string& type, const std::string& data) {
    // The length fills one byte after three zeros, so the data must stay below 256 bytes. "CRC!"
    // merely takes up the checksum's four bytes; the tests rely on the reader not verifying it.
    return "\0\0\0"s + char(data.size()) + type + data + "CRC!";
}

std::string PngHead(char colorType) {
    return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", "\0\0\1\0\0\0\0\2\10"s + colorType + "\0\0\0"s);
}

PngFormat ReadPng(const std::string& file) { return PngFormat(std::vector<uint8_t>(file.begin(), file.end())); }

TEST(PngFormat, ReadsThePaletteAndTheTransparencyThatFollowTheHeader) {
    const PngFormat indexed = ReadPng(PngHead(3) + Chunk("PLTE", "abcdef") + Chunk("tRNS", "\1\2"));
    EXPECT_EQ(indexed.imageHeader.width, 256);
    EXPECT_EQ(indexed.imageHeader.height, 2);
    EXPECT_EQ(indexed.palette->rgbs.at(1).b, 'f');
    EXPECT_THAT(indexed.transparency->alphas, ElementsAre(1, 2));

    const PngFormat trueColor = ReadPng(PngHead(2) + Chunk("tRNS", "\0\1\1\0\xff\xff"s));
    EXPECT_FALSE(trueColor.palette);
    // For true colour the alphas are read as signed 16-bit values, high byte first: 0,1 is 1, then
    // 1,0 is 256, and two 0xff give -1. An indexed file has one byte for each alpha.
    EXPECT_THAT(trueColor.transparency->alphas, ElementsAre(1, 256, -1));
}

TEST(PngFormat, NoCutOrLengthLeadsOutsideTheFile) {
    const std::string head = PngHead(3);
    const std::string file = head + Chunk("PLTE", "abcdef");
    // A file cut inside its header throws, but one cut later is still read and merely lacks its
    // palette.
    for (size_t size = 0; size < head.size(); ++size) EXPECT_THROW(ReadPng(file.substr(0, size)), std::runtime_error);
    for (size_t size = head.size(); size < file.size(); ++size) EXPECT_FALSE(ReadPng(file.substr(0, size)).palette);
    // The first length is the largest positive 32-bit int. The second is -12 if taken as signed,
    // which would cancel the 12 bytes of length, type and checksum and leave a reader on the same
    // chunk for good.
    for (const char* length : {"\x7f\xff\xff\xff", "\xff\xff\xff\xf4"}) {
        EXPECT_FALSE(ReadPng(head + length + "PLTEabcCRC!").palette);
    }
}

}  // namespace
}  // namespace hx
