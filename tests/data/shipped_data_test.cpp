#include <gmock/gmock.h>

#include <set>

#include "board/mech_db.h"
#include "data/data_asset_loader.h"
#include "framework/collections.h"
#include "framework/file_tag.h"
#include "skills/skill_data.h"
#include "support/engine_test.h"

namespace hx {
namespace {

std::vector<const LevelMaster*> LevelsOf(std::string_view group) {
    auto levels = PointersWhere(std::as_const(DataAssetLoader::GetLevelMasters()),
                                [&](const LevelMaster& level) { return level.levelGroup == group; });
    std::ranges::sort(levels, {}, &LevelMaster::levelName);
    return levels;
}

// Of the mechs on its map. The two ends of a portal are one thing to learn.
std::set<std::string> MechGroupsOf(const LevelMaster& level) {
    std::set<std::string> groups;
    for (const MechMaster& mech : DataAssetLoader::GetMechMasters()) {
        const auto holdsIt = [&](const std::string& row) { return row.find(mech.letter) != std::string::npos; };
        if (!mech.exit && std::ranges::any_of(level.map.mapLines, holdsIt)) groups.insert(mech.group.groupStr);
    }
    return groups;
}

const AchievementMaster* AchievementThatGives(Reward::Type type, const SerializableGuid& guid) {
    return FindIf(DataAssetLoader::GetAchievementMasters(), [&](const AchievementMaster& each) {
        return !each.disabled && each.reward.type == type && each.reward.targetGuid == guid;
    });
}

using ShippedData = EngineTest;

// The map reader forgives an unknown letter and a row of the wrong length, so a slip would go unnoticed.
TEST_F(ShippedData, EveryMapRowHasNineKnownCells) {
    const MechDB registersLetters(DataAssetLoader::GetMechMasters());
    for (const LevelMaster& level : DataAssetLoader::GetLevelMasters()) {
        for (const std::string& row : level.map.mapLines) {
            int index = 0;
            for (int x = 0; x < Block::fieldW; ++x) {
                const int start = std::max(index, 0);
                const MapPile pile = MapPile::FromString(row, index);
                const std::string cell = row.substr(start, index - start);
                EXPECT_TRUE(cell == pile.ToString() || LevelMapObject::Find(cell)) << level.file << ": " << cell;
            }
            EXPECT_EQ(index, std::ssize(row)) << level.file << ": " << row;
        }
    }
}

TEST_F(ShippedData, TheChaptersHoldEveryLevelOnce) {
    size_t held = 0;
    for (const ChapterGroupData& group : DataAssetLoader::GetChapterGroupDatas()) {
        const auto levels = LevelsOf(group.levelGroupName);
        int next = 1;
        for (const ChapterData& chapter : group.chapters) {
            ASSERT_EQ(chapter.startLevel, next) << chapter.chapterName.en;
            EXPECT_EQ(chapter.guid, levels.at(next - 1)->guid) << chapter.chapterName.en;
            next = chapter.endLevel + 1;
        }
        EXPECT_EQ(next - 1, std::ssize(levels)) << group.levelGroupName;
        held += levels.size();
    }
    EXPECT_EQ(held, DataAssetLoader::GetLevelMasters().size());
}

// A level without a guid gets a new one at every start, and the save would forget that it was cleared.
TEST_F(ShippedData, LevelsKeepTheirGuidsAndStayClearOfTheEditorsIds) {
    const DataAssetLoader again;
    for (const LevelMaster& level : DataAssetLoader::GetLevelMasters()) {
        EXPECT_GE(level.levelId, 1000) << level.file;
        EXPECT_EQ(FindBy(again.levelMasters, &LevelMaster::levelId, level.levelId)->guid, level.guid) << level.file;
    }
}

TEST_F(ShippedData, EveryKindOfGoalAppearsWhereItCanBeMet) {
    std::set<NormaTarget> targets;
    for (const LevelMaster& level : DataAssetLoader::GetLevelMasters()) {
        SCOPED_TRACE(level.file);
        for (const NormaVanish& goal : level.norma.vanishs) {
            targets.insert(goal.normaTarget.value_or(NormaTarget::None));
            if (goal.mech) EXPECT_THAT(MechGroupsOf(level), testing::Contains(goal.mech->groupStr));
            const auto color = (goal.block ? goal.block : goal.unit).value_or(Block::Color::Colorless);
            if (color != Block::Color::Colorless) EXPECT_GT(level.colorRateArray().at(int(color)), 0);
        }
        ASSERT_EQ(level.norma.starScores.size(), Norma::StarScoreNum);
        EXPECT_TRUE(std::ranges::is_sorted(level.norma.starScores));
        EXPECT_LE(level.norma.starScores.back(), level.norma.gaugeMaxScore);
    }
    EXPECT_THAT(targets, testing::IsSupersetOf(EnumValues<NormaTarget>()));
}

TEST_F(ShippedData, MechsComeInOneAtATimeWithATalk) {
    std::set<std::string> known;
    for (const LevelMaster* level : LevelsOf("")) {
        const size_t before = known.size();
        known.merge(MechGroupsOf(*level));
        EXPECT_LE(known.size() - before, level->tutorialEvents.empty() ? 0 : 1) << level->file;
    }
}

TEST_F(ShippedData, EveryTextStandsInBothLanguages) {
    const auto isJapanese = [](const std::string& text) {
        return std::ranges::any_of(text, [](unsigned char byte) { return byte >= 0xe3; });
    };
    const auto expectBoth = [&](const LocalizedText& text) {
        EXPECT_TRUE(isJapanese(text.ja)) << text.en;
        EXPECT_FALSE(text.en.empty() || isJapanese(text.en)) << text.ja;
    };
    for (const LevelMaster& level : DataAssetLoader::GetLevelMasters()) {
        for (const GameEventData& talk : level.tutorialEvents) {
            EXPECT_NE(talk.trigger.type, GameEventTrigger::Type::ハンマーを使った) << "nothing raises it";
            for (const GameEvent& line : talk.lines) {
                expectBoth(line.authoredText.value());
                EXPECT_NE(Localize(line.textId.textId), "error:text not found") << level.file;
            }
        }
    }
    for (const AchievementMaster& achievement : DataAssetLoader::GetAchievementMasters()) {
        expectBoth(achievement.achievementName);
        expectBoth(achievement.description);
    }
    for (const UnitMaster& unit : DataAssetLoader::GetUnitMasters()) {
        for (const LocalizedText* text : {&unit.unitName, &unit.source, &unit.blockName}) expectBoth(*text);
        if (unit.skillData) expectBoth(unit.skillData->skillName);
        if (unit.skillData) expectBoth(unit.skillData->description);
    }
    for (const ItemMaster& item : DataAssetLoader::GetItemMasters()) {
        expectBoth(item.itemName);
        expectBoth(item.skillData->description);
    }
    for (const MechMaster& mech : DataAssetLoader::GetMechMasters()) expectBoth(mech.mechName);
    for (const ShapeMaster& shape : DataAssetLoader::GetShapeMasters()) expectBoth(shape.shapeName);
    for (const ChapterGroupData& group : DataAssetLoader::GetChapterGroupDatas()) {
        for (const ChapterData& chapter : group.chapters) expectBoth(chapter.chapterName);
    }
    for (const ScoreGoodWord& praise : DataAssetLoader::Instance().scoreData.スコア誉め言葉)
        expectBoth(praise.テキスト);
    for (const LocaleText& table : DataAssetLoader::GetLocaleTexts()) {
        for (const LocaleTextText& text : table.texts) {
            EXPECT_EQ(isJapanese(text.mainText), table.langTag.empty()) << text.textId.textId;
        }
    }
}

TEST_F(ShippedData, AnAchievementThatPlayFeedsLeadsToEveryUnit) {
    for (const UnitMaster& unit : DataAssetLoader::GetUnitMasters()) {
        if (unit.comingSoon || Contains(DataAssetLoader::Instance().generalSettings.InitialUnits, unit.className))
            continue;
        EXPECT_TRUE(AchievementThatGives(Reward::Type::ユニットをアンロック, unit.guid)) << unit.className;
    }
    for (const AchievementMaster& achievement : DataAssetLoader::GetAchievementMasters()) {
        EXPECT_THAT(achievement.require.type,
                    testing::Not(testing::AnyOf(Require::Type::ストアでレビューする,
                                                Require::Type::特定ギミックを一度に破壊した数)));
    }
}

TEST_F(ShippedData, ABoosterIsUnlockedBeforeAGoalAsksForIt) {
    int cleared = 0;
    for (const LevelMaster* level : LevelsOf("")) {
        for (const NormaVanish& goal : level->norma.vanishs) {
            if (!goal.item) continue;
            const ItemMaster* item = FindBy(DataAssetLoader::GetItemMasters(), &ItemMaster::className, *goal.item);
            const AchievementMaster* key = AchievementThatGives(Reward::Type::アイテムをアンロック, item->guid);
            ASSERT_TRUE(key) << *goal.item;
            EXPECT_EQ(key->require.type, Require::Type::累計レベルクリア数);
            EXPECT_LE(key->requiredValue, cleared) << level->file;
        }
        ++cleared;
    }
}

}  // namespace
}  // namespace hx
