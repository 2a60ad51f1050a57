#include <gmock/gmock.h>

#include "data/localized_text.h"
#include "engine/json/json.h"
#include "lab/stage_driver.h"
#include "support/data_test.h"

namespace hx {
namespace {

using testing::ElementsAre;

class LevelStorage : public DataTest {
protected:
    LevelStorage() { Start(); }
};

TEST(ShippedLevels, ComeBackFromALocalSaveAsTheyWereWithTheirTalks) {
    LogWatch log;
    lab::StageDriver game({.seed = 1});
    game.Boot();
    EXPECT_FALSE(MasterManager::Instance()->LoadMasterDataFromLocal());
    ASSERT_TRUE(MasterManager::Instance()->SaveMasterDataToLocal());
    const std::string saved = MasterManager::Instance()->ToJsonForSave(false);
    EXPECT_THAT(saved,
                testing::MatchesRegex(R"(\{"lastUpdateVer":"[^"]+","creator":\{"v":"[-0-9a-f]{36}"\},"LevelDB":\[.*)"));

    game.Restart();
    game.Boot();
    const auto master = MasterManager::Instance();
    master->leveldbArray.resize(1);
    ASSERT_TRUE(master->LoadMasterDataFromLocal());
    EXPECT_EQ(master->ToJsonForSave(false), saved);

    const LevelMaster& talking = *std::ranges::find_if(
        DataAssetLoader::GetLevelMasters(), [](const LevelData& level) { return !level.tutorialEvents.empty(); });
    const LevelData& loaded = **std::ranges::find(master->leveldbArray, talking.guid, &LevelData::guid);
    EXPECT_EQ(Localize(loaded.tutorialEvents.at(0).lines.at(0).textId.textId),
              talking.tutorialEvents[0].lines[0].authoredText->en);
}

TEST_F(LevelStorage, ATextIsAdoptedOnlyWhenAllOfItIsValid) {
    const std::string good = Json::Write(*levels().GetLevelData(11));
    const auto with = [&](std::string_view from, std::string_view to) {
        std::string other = Json::Write(*levels().GetLevelData(12));
        return Format(R"({{"LevelDB":[{0},{1}]}})", good, other.replace(other.find(from), from.size(), to));
    };
    const auto before = master().leveldbArray;
    for (const std::string& text : std::vector<std::string>{
             "rubbish", "[]", "{}", R"({"LevelDB":[]})", R"({"LevelDB":[null]})", R"({"LevelDB":[{}]})",
             R"({"LevelDB":[{"levelId":5}]})", R"({"LevelDB":[)" + good, with(R"("levelId":12)", R"("levelId":11)"),
             with(levels().GetLevelGuid(12).v, levels().GetLevelGuid(11).v), with(R"("Red":1)", R"("Red":-1)"),
             with(R"("Red":1)", R"("Red":"many")"), with(R"("target":"")", R"("target":"Block_Teal")"),
             with(R"("mapLines":[)", R"("mapLines":["_",)")}) {
        store.Set("localSave", text);
        EXPECT_FALSE(master().LoadMasterDataFromLocal()) << text;
        EXPECT_EQ(master().leveldbArray, before);
    }
    EXPECT_TRUE(master().ReloadFromLoadJson(with("stage12", "renamed")));
    Reload();
    EXPECT_EQ(levels().GetLevelName(12), "renamed");
    EXPECT_FALSE(levels().isLevelInit(13));
}

TEST_F(LevelStorage, SavingMovesGoalsUpIntoFreeSlots) {
    levels().EditSetNormaTarget(11, 2, NormaTarget::Unit_Red);
    levels().EditSetNormaTargetNum(11, 2, 3);
    levels().EditSetNormaTarget(11, 3, NormaTarget::Mech_Ice);
    levels().EditSetNormaTargetNum(11, 3, 5);
    master().SaveMasterDataToLocal();

    std::vector<std::string> slots;
    for (const NormaVanish& slot : levels().GetLevelNorma(11)->vanishs)
        slots.push_back(Format("{0} {1}", slot.target, slot.num));
    EXPECT_THAT(slots, ElementsAre("Unit_Red 3", "Mech_Ice 5", " 0", " 0"));
}

TEST_F(LevelStorage, NewLevelsTakeTheFirstFreeIdAndSomeoneElsesIsCopied) {
    EXPECT_EQ(levels().CreateLevelData(101, true), 101);
    EXPECT_EQ(levels().CreateLevelData(101, false), 101);
    EXPECT_EQ(levels().CreateLevelData(11, true), 11);
    EXPECT_EQ(levels().CreateLevelData(11, false), 100);
    EXPECT_EQ(levels().CreateNewLevelData(), 102);

    const std::string own = master().ToJsonForSave(true);
    EXPECT_FALSE(levels().isLevelModified(100));
    ASSERT_TRUE(master().ReloadFromLoadJson(own));
    EXPECT_EQ(master().leveldbArray.size(), 3);
}

}  // namespace
}  // namespace hx
