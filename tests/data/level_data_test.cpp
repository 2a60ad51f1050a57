/*
 * Tests level data from its text form up to the finished catalogue: reading map cells, the
 * registry of map objects, outlines, the stored JSON, goals, level order, star scores, random
 * colours and chapters. Tests either work on the data types directly or change the catalogue and
 * then call Start, which builds what levels() answers from.
 */
#include <gmock/gmock.h>

#include <set>

#include "framework/json_helper.h"
#include "support/data_test.h"

namespace hx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using LevelTest = DataTest;

TEST_F(LevelTest, CellsAreReadFromBothForms) {
    // A plain character is one cell and goes to its own layer, while a bracket lists up to four
    // layers and is padded with "_". In "[__r_G]" the cell is full after four, so G starts the
    // next cell and the "]" left over reads as an empty one. An unknown character is empty too, as
    // is whatever lies past the end of the row.
    const std::pair<const char*, const char*> cases[] = {
        {"=_r", "[====][____][__r_]"},     {"[_=r]Ｇ~", "[_=r_][__Ｇ_][__~_]"},
        {"[__r_G]", "[__r_][__G_][____]"}, {"[]\x01[\x01_ｂ_]", "[____][____][__ｂ_]"},
        {"R", "[__R_][____][____]"},
    };
    for (const auto& [row, expected] : cases) {
        std::string cells;
        // The index is shared by the three calls, each of which moves it past the cell it read.
        for (int index = 0, x = 0; x < 3; ++x) cells += MapPile::FromString(row, index).ToString();
        EXPECT_EQ(cells, expected);
    }
    // Text that ends before the closing bracket is an error, even when all four layers are there.
    for (const char* row : {"[", "[_r", "[__r_"}) {
        int index = 0;
        EXPECT_THROW(MapPile::FromString(row, index), std::invalid_argument) << row;
    }
}

TEST_F(LevelTest, TheRegistryKeepsTheFirstMeaningOfALetter) {
    EXPECT_EQ(LevelMapObject::Count(), 27);
    EXPECT_EQ(LevelMapObject::FromLetter("Ｒ").ToInt(), 21);
    EXPECT_EQ(LevelMapObject::FromLetter("Ｏ").ToName(), "ＯUnitOrange3");
    EXPECT_EQ(MapPile(LevelMapObject::FromLetter("ｇ")).GetColor(), Block::Color::Green);
    // "=" is already taken, so registering it again gives back the existing object and ignores the
    // new layer, type and name.
    EXPECT_EQ(LevelMapObject({"=", MapLayer::Front, LevelMapObjectType::Mech, "Gate"}), LevelMapObject::BlockFringe());
    // Ids start at 0, so with 27 objects the last valid one is 26.
    EXPECT_THROW(LevelMapObject::FromInt(27), std::out_of_range);

    const MechMaster& mech = catalogue.mechMasters.back();
    // Each of the nine rows holds just this letter, which fills column 0 and makes the row order
    // irrelevant to the lookup below. The indices there are row, column and layer.
    catalogue.levelMasters[0].map.mapLines.assign(9, mech.letter);
    Start();
    EXPECT_EQ(LevelMapObject::Count(), 27 + std::ssize(catalogue.mechMasters));
    EXPECT_EQ(levels().GetLevelMap(1)->mapObjs[0][0][mech.layer].ToPair().mechTypeStr(), mech.type.typeStr);
}

TEST_F(LevelTest, EachOutlineCutsItsCells) {
    using enum LevelMapTemplate::Type;
    const auto drawn = [](LevelMapTemplate::Type type, int y) {
        std::string row;
        const auto grid = LevelMapTemplate::GetMapObjs(type);
        for (LevelMapObject cell : grid[y]) row += cell.ToLetter();
        return row;
    };
    // Nine characters for row 8 are followed by nine for row 0. Row 8 is the first line of a
    // stored map, so rows count upwards from the bottom.
    EXPECT_EQ(drawn(Normal, 8) + drawn(Normal, 0), "==_=_=_===_______=");
    EXPECT_EQ(drawn(Corners, 8) + drawn(Corners, 0), "_=_=_=_=__________");
    EXPECT_EQ(drawn(Full, 8), "_________");
    // A type outside the enum is drawn as Normal.
    EXPECT_EQ(drawn(LevelMapTemplate::Type(7), 8), drawn(Normal, 8));
}

TEST_F(LevelTest, ALevelIsStoredInItsFixedForm) {
    LevelData level;
    level.norma.vanishs[0].SetTarget("Item_ItemWand", std::nullopt);
    level.norma.vanishs[1].SetTarget("", NormaTarget::None);
    // Row 8, column 2 is an open cell in the Normal outline and comes out as the third cell of the
    // first map line.
    level.map.mapObjs[8][2].Set(LevelMapObject::FromLetter("r"));
    const std::string text = Json::Write(level);
    EXPECT_THAT(
        text,
        testing::StartsWith(
            R"({"levelId":0,"guid":{"v":""},"baseGuid":{"v":""},"creator":{"v":""},"lastUpdateVer":"","levelName":"",)"
            R"("levelGroup":"","description":"","Red":1,"Green":1,"Blue":1,"Yellow":1,"Purple":1,"Orange":0,)"
            R"("norma":{"steps":0,"score":0,"gaugeMaxScore":0,"starScores":[],"vanishs":[)"
            R"({"num":0,"target":"Item_ItemWand","item":"ItemWand"},{"num":0,"target":"","item":""},)"));
    EXPECT_THAT(text,
                testing::HasSubstr(R"("map":{"type":1,"typeStr":"Normal","mapLines":["[====][====][__r_][====])"));

    const auto copy = Json::Read<LevelData>(text);
    EXPECT_EQ(copy.map.mapObjs, level.map.mapObjs);
    EXPECT_EQ(copy.norma.vanishs[0].item, "ItemWand");
    EXPECT_TRUE(copy.guid);
    // The guid was stored empty, so every read makes a new one and two reads of the same text
    // differ.
    EXPECT_NE(copy.guid, Json::Read<LevelData>(text).guid);
}

TEST_F(LevelTest, GoalsGetTheirTypedTargetsAndFourSlots) {
    const auto norma = Json::Read<NormaData>(
        R"({"vanishs":[{"num":1,"target":"Mech_Wolf"},{"num":2,"target":"Unit_Colorless"},{"num":3,"target":""}]})");
    // Three goals are filled up to four slots. This has to be an ASSERT because the lines below
    // index the list.
    ASSERT_EQ(norma.vanishs.size(), 4U);
    EXPECT_EQ(norma.vanishs[0].mech, MechGroup("Wolf"));
    EXPECT_EQ(norma.vanishs[1].unit, Block::Color::Colorless);
    EXPECT_TRUE(norma.vanishs[1].isEnable());
    // A count without a target does not make a goal.
    EXPECT_FALSE(norma.vanishs[2].isEnable());
}

TEST_F(LevelTest, LevelsAreOrderedByNameAndNumberedByGroup) {
    int id = 20;
    // The ids run from 21 to 25 in this order. Sorting puts "newstage" first, ignores case and
    // compares numbers by value, so a_2 comes before a_10. The two levels with the same name stay
    // in id order.
    for (const char* name : {"a_10", "B_1", "a_2", "newstage", "a_2"}) AddLevel(++id, name, "side");
    Start();
    EXPECT_THAT(levels().GetLevelIds(true, "side"), ElementsAre(24, 23, 25, 21, 22));
    EXPECT_EQ(levels().GetLevelNumber(21), 4);
    EXPECT_EQ(levels().GetLevelNumber2LevelIdInGroup(1, ""), 11);
    // 22 is the last of its group: staying inside the group gives -1, leaving it goes on to level
    // 1, and the loop returns to the group's first, 24.
    EXPECT_EQ(levels().GetNextLevelId(22, true), -1);
    EXPECT_EQ(levels().GetNextLevelId(22, false), 1);
    EXPECT_EQ(levels().GetNextLevelIdLoop(22, true), 24);
    EXPECT_EQ(levels().GetPrevLevelIdLoop(11, true), 15);
    EXPECT_EQ(levels().GetPrevLevelId(99, false), -1);
    EXPECT_FALSE(levels().IsLevelGroup(99, ""));
}

TEST_F(LevelTest, StarsFallBackOnSharesOfTheGauge) {
    // Two scores are too few for three stars, so shares of the gauge are used, rounded down: 30%
    // of 999 is 299.7 and gives 299, 65% gives 649 and 90% gives 899.
    catalogue.levelMasters[0].norma = {.gaugeMaxScore = 999, .starScores = {1, 2}};
    Start();
    EXPECT_THAT(levels().GetLevelGaugeStarScores(1), ElementsAre(299, 649, 899));
    EXPECT_THAT(levels().GetLevelGaugeStarScores(99), IsEmpty());
    EXPECT_EQ(levels().GetLevelNormaVanishTarget(1, 7), NormaTarget::None);
}

TEST_F(LevelTest, ARandomColourCanAlwaysBeDrawn) {
    using enum Block::Color;
    Start();
    // This is the live level, so changed weights apply to the next draw.
    LevelData& level = *levels().GetLevelData(1);
    const auto drawn = [](Block::Color exclude) {
        std::set<Block::Color> colors;
        // With four equal colours the chance that 200 draws leave one out is about 4 × 0.75^200,
        // far too small to make the test flaky.
        for (int i = 0; i < 200; ++i) colors.insert(levels().GetBlockRandomColorByDesign(1, exclude));
        return colors;
    };
    EXPECT_THAT(drawn(Red), ElementsAre(Green, Blue, Yellow, Purple));
    level.Green = level.Blue = level.Yellow = level.Purple = 0;
    // Red is the one colour left with a weight, so it is drawn although it is excluded.
    EXPECT_THAT(drawn(Red), ElementsAre(Red));
    level.Red = 0;
    EXPECT_THAT(drawn(Colorless), ElementsAre(Red, Green, Blue, Yellow, Purple));
    // With no weights at all the five basic colours are used, and 200 draws report the problem
    // once.
    EXPECT_EQ(log.Count("has no colour"), 1);
}

TEST_F(LevelTest, ChaptersAreFoundByNumberAndByGuid) {
    Start();
    ChapterData* second = levels().GetLevelChapterData(15, nullptr, false);
    ASSERT_TRUE(second);
    // These are level numbers, not ids: levels 14 and 15 are the fourth and fifth of their group.
    EXPECT_THAT(second->GetLevelNumbers(), ElementsAre(4, 5));
    EXPECT_EQ(second->GetNeighborChapter(false)->endLevel, 3);
    EXPECT_FALSE(second->GetNeighborChapter(true));

    second->disabled = true;
    // The search by guid still finds a disabled chapter, while the search by level id passes it
    // over and, with true as its last argument, gives a substitute that covers just that level.
    EXPECT_EQ(DataAssetLoader::GetChapterData(levels().GetLevelGuid(14)), second);
    EXPECT_EQ(levels().GetLevelChapterCanvas(15).name, "chapter0");
    const ChapterData* standIn = levels().GetLevelChapterData(15, nullptr, true);
    EXPECT_THAT(standIn->GetLevelNumbers(), ElementsAre(5));
    EXPECT_EQ(standIn->chapterCanvasTemplate.name, "chapter1");
}

TEST_F(LevelTest, TheNumbersOfJapaneseNamesAreOrderedByValueToo) {
    AddLevel(21, "1面の森_10", "side");
    AddLevel(22, "1面の森_2", "side");
    Start();
    // Comparing the characters one by one would put 10 before 2.
    EXPECT_THAT(levels().GetLevelIds(true, "side"), ElementsAre(22, 21));
}

}  // namespace
}  // namespace hx
