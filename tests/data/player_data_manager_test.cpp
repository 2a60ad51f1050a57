/*
 * Tests the player's save: its exact stored form, how damaged or outdated saves are mended, and
 * the rules for stamina, units, coins, level results and the user id. The store outlives a Reload
 * while the managers are built anew from it, so a change survives only if something saved it.
 * Tests use this in both directions, calling Save before Reload to keep a change and leaving it
 * out to prove that a method saves by itself or does not.
 */
#include <gmock/gmock.h>

#include <regex>

#include "engine/json/json.h"
#include "support/data_test.h"

namespace hx {
namespace {

using enum Inventory::UnitState;
using testing::ElementsAre;
using testing::HasSubstr;

class SaveTest : public DataTest {
protected:
    // Saves, changes what was stored, and loads it.
    void Tamper(const std::function<void(PlayerData&)>& change) {
        // Start does not write a save, so without this call there might be nothing to read below.
        // The change is made to the stored text rather than to the live object, so it goes through
        // the same loading and mending as a real save.
        PlayerDataManager::Save();
        auto data = Json::Read<PlayerData>(*store.Get("PlayerData"));
        change(data);
        store.Set("PlayerData", Json::Write(data));
        Reload();
    }
    static const SerializableGuid& Hammer() { return master().GetItemMaster("ItemHammer")->guid; }
};

TEST_F(SaveTest, ANewSaveIsStoredInItsFixedFormAndOnlyOnRequest) {
    Start();
    // Starting alone must not write anything.
    EXPECT_FALSE(store.Get("PlayerData"));
    EXPECT_THAT(player().GetEquipUnitIds(), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(player().GetItemInfo(Hammer())->num, 1);

    PlayerDataManager::Save();
    const std::string text = *store.Get("PlayerData");
    EXPECT_THAT(
        text,
        testing::StartsWith(
            R"({"dataVersion":"release.1","acceptVersion":"","userLang":1,"userName":"","tutorialClear":false,)"
            R"("lastClearLevel":{"v":""},"lastUnlockLevel":{"v":""},"continuousNewLevelClearCount":0,"clearInfos":[],)"
            R"("isMusic":true,"isSound":true,"userId":{"v":""},"staminaRecoveryTimeStr":"6)"));
    // The list ends at type 17, so a new save holds one record for each of the 18 kinds of
    // requirement, in order.
    EXPECT_THAT(text, testing::EndsWith(R"({"type":16,"current":0},{"type":17,"current":0}]})"));
    // Guids and clock times differ from run to run, so both are replaced by # before the rest is
    // compared to the letter.
    const std::string keys = std::regex_replace(text, std::regex(R"(\{"v":"[^"]*"\}|"\d{10,}")"), "#");
    EXPECT_THAT(keys,
                HasSubstr(R"("staminaRecoveryTimeStr":#,"staminaInfinityLimitTimeStr":#,)"
                          R"("movieRecoveryTimeStr":#,"lastLoginTimeStr":#,"numCoin":0,"countNotAppearMovie":0,)"
                          R"("unitInfos":[{"guid":#,"state":1,"useCount":0,"useSkillCount":0,"buyByCoin":false},)"));
    EXPECT_THAT(keys, HasSubstr(R"("itemInfos":[{"guid":#,"num":1,"useCount":0,"unlock":false,"error":false},)"));
    EXPECT_THAT(keys,
                HasSubstr(R"("mechInfos":[{"groupStr":"Bubble","breakCount":0,"breakAtOnceMax":0,"error":false},)"));
    EXPECT_THAT(keys, HasSubstr(R"("achInfos":[],"requireInfoList":[{"type":0,"current":0},)"));
    EXPECT_EQ(store.Get("BetaOptionData"),
              R"({"dataVersion":"release.1","isAllMembers":false,"unlockAllLevels":false,"fMusicVolume":0.8,)"
              R"("fSoundVolume":1.0,"fVoiceVolume":1.0})");

    // Accepting does not save, so the reload forgets it. Saving again must then give the very same
    // text, which shows that loading neither loses nor alters a field.
    player().SetAccept();
    Reload();
    EXPECT_FALSE(player().IsAccept());
    PlayerDataManager::Save();
    EXPECT_EQ(store.Get("PlayerData"), text);
}

TEST_F(SaveTest, ASaveThatCannotBeUsedIsKeptAside) {
    Start();
    int number = 0;
    // The three texts are cut off before the closing brace, of another data version, and of the
    // wrong type in one field.
    for (const char* text : {R"({"dataVersion":"release.1","numCoin":5)", R"({"dataVersion":"beta.3","numCoin":5})",
                             R"({"dataVersion":"release.1","numCoin":5,"clearInfos":7})"}) {
        store.Set("PlayerData", text);
        Reload();
        // The second reload must not set the same text aside again: the copies are numbered 1, 2
        // and 3, one for each text.
        Reload();
        EXPECT_EQ(player().GetCoinNum(), 0);
        PlayerDataManager::Save();
        EXPECT_EQ(store.Get(Format("PlayerData.unread.{0}", ++number)), text);
    }

    const std::string options = R"({"dataVersion":"beta.3","fMusicVolume":0.2})";
    // The options are stored under their own key and are set aside separately, with a numbering of
    // their own.
    store.Set("BetaOptionData", options);
    Reload();
    EXPECT_EQ(player().fMusicVolume(), 0.8f);
    PlayerDataManager::Save();
    EXPECT_EQ(store.Get("BetaOptionData.unread.1"), options);
}

TEST_F(SaveTest, DamagedPartsAreMendedAndTheRestIsKept) {
    Start();
    player().DecStamina(2);
    player().DecMovie(1);
    const SerializableGuid level = levels().GetLevelGuid(11);
    Tamper([&](PlayerData& data) {
        // The record without a guid goes, and of the two for one level the better one with 2 stars
        // stays.
        data.clearInfos = {{{}, 3}, {level, 2}, {level, 1}};
        // This still fits a signed 64-bit integer, whose limit is about 9.22 × 10^18, so parsing
        // alone does not refuse it. It lies far beyond any real clock time, and the loader answers
        // by filling stamina up to 5 again and ending the infinite period.
        data.staminaInfinityLimitTimeStr = "9000000000000000000";
        data.itemInfos.clear();
        // The null entry is dropped, the record with 4 is kept and the other kinds are added
        // again.
        data.requireInfoList = {RequireInfo{{}, 4}, std::nullopt};
    });
    EXPECT_EQ(player().GetClearInfo(level)->starLevel, 2);
    EXPECT_EQ(player().GetStaminaNow(), 5);
    EXPECT_FALSE(player().IsStaminaInfinity());
    EXPECT_EQ(player().GetMovieNow(), 3);
    EXPECT_EQ(player().GetItemInfo(Hammer())->num, 1);
    EXPECT_EQ(player().GetRequireInfo({})->current, 4);
    EXPECT_EQ(log.Count("ValidateRequireInfoList"), 1);
    // Tamper saves first, so this looks at what the mended data looks like once stored.
    Tamper([](PlayerData& data) {
        EXPECT_EQ(data.clearInfos.size(), 1U);
        EXPECT_EQ(data.requireInfoList.size(), 18U);
    });
}

TEST_F(SaveTest, ASaveFollowsAChangedCatalogue) {
    Start();
    // Copies, because the originals are removed from the catalogue below and put back later.
    const UnitMaster lost = catalogue.unitMasters.back();
    const ItemMaster lostItem = catalogue.itemMasters.back();
    player().GrantUnit(lost.guid);
    player().EquipUnit(1, false, false);
    // The last argument forces the unit into the team although it is still locked; with false an
    // unowned unit is refused.
    player().EquipUnit(5, true, true);
    PlayerDataManager::Save();

    catalogue.unitMasters.pop_back();
    catalogue.itemMasters.pop_back();
    catalogue.unitMasters[4].comingSoon = true;
    Reload();
    EXPECT_FALSE(player().GetUnitInfo(lost.guid));
    EXPECT_FALSE(player().AddItem(lostItem.guid, 1));
    EXPECT_EQ(player().GetUnitInfo(UnitGuid(5))->state, E_ComingSoon);
    // Unit 5 can no longer be used, so the team returns to the four starting units, including unit
    // 1, which had been taken off.
    EXPECT_THAT(player().GetEquipUnitIds(), ElementsAre(1, 2, 3, 4));
    PlayerDataManager::Save();

    catalogue.unitMasters.push_back(lost);
    catalogue.itemMasters.push_back(lostItem);
    catalogue.unitMasters[4].comingSoon = false;
    Reload();
    EXPECT_EQ(player().GetUnitInfo(UnitGuid(5))->state, D_Locked);
    // A unit that returns to the catalogue starts locked; the earlier grant is not given back.
    EXPECT_EQ(player().GetUnitInfo(lost.guid)->state, D_Locked);
    EXPECT_EQ(player().playerData.unitInfos.size(), 9U);
    EXPECT_TRUE(player().AddItem(lostItem.guid, 1));
}

TEST_F(SaveTest, MechAndAchievementRecordsFollowAChangedCatalogue) {
    for (int id = 1; id <= 2; ++id) {
        AchievementMaster& achievement = catalogue.achievementMasters.emplace_back();
        achievement.achievementId = id;
        achievement.guid = SerializableGuid::New();
    }
    Start();
    const MechMaster lostMech = catalogue.mechMasters.back();
    // Refers to the copy above, so the name stays valid after the master is removed. The kept
    // group's name points into the catalogue instead and is used only until a master is added
    // again.
    const std::string& lostGroup = lostMech.group.groupStr;
    const std::string& keptGroup = catalogue.mechMasters.front().group.groupStr;
    const SerializableGuid lostAchievement = catalogue.achievementMasters[1].guid;
    player().GetMechInfo(lostGroup)->breakCount = 3;
    player().GetAchievementInfo(lostAchievement)->current = 7;
    const size_t groups = player().GetMechInfos().size();
    PlayerDataManager::Save();

    catalogue.mechMasters.pop_back();
    catalogue.achievementMasters[1].disabled = true;
    AchievementMaster& added = catalogue.achievementMasters.emplace_back();
    added.achievementId = 3;
    added.guid = SerializableGuid::New();
    // With its group name gone the record cannot be matched, so the kept group gets a new one and
    // its count starts at 0.
    Tamper([&](PlayerData& data) { data.mechInfos.front().groupStr.clear(); });
    EXPECT_FALSE(player().GetMechInfo(lostGroup) || player().GetAchievementInfo(lostAchievement));
    EXPECT_EQ(player().GetMechInfo(keptGroup)->breakCount, 0);
    EXPECT_TRUE(player().GetAchievementInfo(added.guid));
    EXPECT_EQ(log.Count(Format("mech {0} is error", lostGroup)), 1);
    EXPECT_EQ(log.Count(Format("new mech:{0}", keptGroup)), 1);
    EXPECT_EQ(log.Count(Format("new achievement:3:{0}", added.guid)), 1);
    PlayerDataManager::Save();

    catalogue.mechMasters.push_back(lostMech);
    catalogue.achievementMasters[1].disabled = false;
    Reload();
    // The returning group and achievement get new records; the 3 and the 7 from before are not
    // restored.
    EXPECT_EQ(player().GetMechInfo(lostGroup)->breakCount, 0);
    EXPECT_EQ(player().GetAchievementInfo(lostAchievement)->current, 0);
    EXPECT_EQ(player().GetMechInfos().size(), groups);
    Tamper([&](PlayerData& data) {
        // The raw list still holds the error record of the lost group beside its new one, hence
        // one more than GetMechInfos returns. The achievements come to four in the same way: three
        // current records and one error.
        EXPECT_EQ(data.mechInfos.size(), groups + 1);
        EXPECT_EQ(data.achInfos.size(), 4U);
    });
}

TEST_F(SaveTest, ALostUnitStaysAnErrorWhenItIsAnnouncedAgain) {
    Start();
    // Reloading leaves the error record and adds a new one for the same unit. If announcing the
    // unit turned the error into a coming-soon record, the unit would be listed twice and the
    // count would exceed the catalogue.
    Tamper([](PlayerData& data) { data.unitInfos.back().state = Error; });
    PlayerDataManager::Save();
    catalogue.unitMasters.back().comingSoon = true;
    Reload();
    EXPECT_EQ(player().GetUnitInfos().size(), catalogue.unitMasters.size());
}

TEST_F(SaveTest, AMeterThatIsPushedOffTheClockIsStillReadBack) {
    Start();
    player().StartStaminaInfinityTimer(3600);
    // Such an amount would push the recovery time out of the clock's range. If the save held a
    // time that the loader refuses, loading would reset the meters and the infinite hour would be
    // lost.
    player().AddStamina(INT32_MAX);
    PlayerDataManager::Save();
    Reload();
    EXPECT_TRUE(player().IsStaminaInfinity());
}

TEST_F(SaveTest, StaminaComesBackWithTheClock) {
    Start();
    // The meter is already full at 5, so the extra point is not stored up and using one leaves 4.
    player().AddStamina(1);
    EXPECT_TRUE(player().DecStamina(1));
    PassSeconds(100);
    EXPECT_EQ(player().GetStaminaNow(), 4);
    player().DecStamina(2);
    player().AddStamina(1);
    EXPECT_EQ(player().GetStaminaNow(), 3);
    player().DecStamina(3);
    EXPECT_FALSE(player().IsPlayable());
    // An empty meter refuses the request instead of going below zero.
    EXPECT_FALSE(player().DecStamina(1));

    // The time passes between saving and loading, so the point has to be worked out from the saved
    // time and the clock, not from frames that were played.
    PlayerDataManager::Save();
    PassSeconds(200);
    Reload();
    EXPECT_EQ(player().GetStaminaNow(), 1);
}

TEST_F(SaveTest, StagesAreFreeWhileStaminaIsInfinite) {
    Start();
    player().DecStamina(5);
    player().StartStaminaInfinityTimer(3600);
    // A second period is added to the one that is running: 1 and 25 hours make the 26 below.
    player().StartStaminaInfinityTimer(25 * 3600);
    // False here means that nothing was taken. The meter reads as full although all five points
    // were used.
    EXPECT_FALSE(player().DecStamina(1));
    EXPECT_EQ(player().GetStaminaNow(), 5);
    EXPECT_EQ(TimeUtil::TimeSpanToStringSec(player().GetRemainingTimeSpan_StaminaInfinity()), "26:00:00");
    // Hours are left out when there are none and the minutes are not padded; above, 26 hours are
    // not turned into days.
    EXPECT_EQ(TimeUtil::TimeSpanToStringSec(245 * Clock::ticksPerSecond), "4:05");
    PassSeconds(26 * 3600);
    EXPECT_TRUE(player().DecStamina(1));
}

TEST_F(SaveTest, AUnitIsUnlockedThenBoughtThenEquipped) {
    catalogue.unitMasters[4].effectWhenOwned = UnitEffectWhenOwned::取得コイン常時二倍;
    Start();
    // A reference to the live record, so the checks below see each change without looking it up
    // again.
    const UnitInfo& unit = *player().GetUnitInfo(UnitGuid(5));
    // A locked unit cannot be bought, so this must change nothing.
    player().GetUnit(unit.guid, true);
    EXPECT_EQ(unit.state, D_Locked);
    player().UnlockUnit(unit.guid);
    // With false as its second argument the call does not make the unit the player's own, so it
    // can neither be equipped nor double coins.
    player().GetUnit(unit.guid, false);
    EXPECT_FALSE(player().EquipUnit(5, true, false));
    EXPECT_FALSE(player().取得コイン常時二倍());

    player().GetUnit(unit.guid, true);
    EXPECT_TRUE(unit.buyByCoin && player().取得コイン常時二倍());
    // Taking off a unit that is not in the team reports failure.
    EXPECT_FALSE(player().EquipUnit(5, false, false));
    EXPECT_TRUE(player().EquipUnit(5, true, false));
    PlayerDataManager::Save();
    Reload();
    // Owning the unit is enough for the effect, and it has to hold as well once the unit is in the
    // team and loaded from a save.
    EXPECT_TRUE(player().取得コイン常時二倍());
}

TEST_F(SaveTest, CoinsSaveThemselvesAndStopAtTheTop) {
    Start();
    player().AddCoin(2'000'000'000);
    // The sum of 4,000,000,000 does not fit an int, so it stops at 2,147,483,647. There is no call
    // to Save before the reload because AddCoin saves by itself.
    player().AddCoin(2'000'000'000);
    Reload();
    EXPECT_EQ(player().GetCoinNum(), INT32_MAX);
}

TEST_F(SaveTest, ResultsKeepTheBestAndAddUpByChapter) {
    Start();
    // Clears one level and gives the run of newly cleared levels. The last argument of
    // SetClearInfo is true for level 1, which therefore leaves the run at 1.
    const auto clear = [](int id, int stars, int score) {
        player().UnlockLevel(levels().GetLevelGuid(id));
        player().SetClearInfo(levels().GetLevelGuid(id), true, stars, score, id == 1);
        return player().GetContinuousNewLevelClearCount();
    };
    EXPECT_EQ(clear(11, 2, 1500), 1);
    EXPECT_EQ(clear(1, 3, 10), 1);
    EXPECT_EQ(clear(12, 1, 10), 2);
    // Level 11 has been cleared before, so this ends the run. The record keeps the best of both
    // plays, 3 stars from this one and 1500 points from the first, and counts two clears.
    EXPECT_EQ(clear(11, 3, 900), 0);
    EXPECT_THAT(Json::Write(*player().GetClearInfoByLevelId(11)),
                HasSubstr(R"("starLevel":3,"highscore":1500,"clear":2)"));
    // Unlocking level 11 a second time must not make it the last unlocked level again.
    EXPECT_EQ(player().GetLastUnlockLevel(), levels().GetLevelGuid(12));

    player().UpdateChapterClearInfo();
    // Called twice to show that the totals are worked out anew rather than added up, which would
    // give 8 stars.
    player().UpdateChapterClearInfo();
    const ChapterClearInfo& first = *player().GetChapterClearInfo(levels().GetLevelGuid(11));
    // The chapter holds levels 11 to 13, with 3 + 1 + 0 stars out of 3 × 3, and one level with
    // three stars.
    EXPECT_THAT((std::vector{first.starCount, first.starCountMax, first.star3Count}), ElementsAre(4, 9, 1));
    EXPECT_TRUE(first.unlock && !first.star3Completed);
    EXPECT_FALSE(player().GetChapterClearInfo(levels().GetLevelGuid(14))->unlock);
    // The two chapters have five levels and so 15 stars at most. Level 1 belongs to neither, so
    // its 3 stars and its clear are not counted.
    EXPECT_THAT(
        (std::vector{player().GetStarTotalCount(), player().GetStarTotalMax(), player().GetClearLevelTotalCount()}),
        ElementsAre(4, 15, 2));
}

TEST_F(SaveTest, TheUserIdIsMadeOnceAndKeptCanonical) {
    const SerializableGuid made = MasterManager::GetOrCreateUUID();
    EXPECT_EQ(MasterManager::GetOrCreateUUID(), made);

    const std::string canonical = "01234567-89ab-cdef-0123-456789abcdef";
    // The same id in capitals and without hyphens. It has to be put into canonical form before the
    // lookup in SameUser, whose key is written that way.
    store.Set("uuid", "0123456789ABCDEF0123456789ABCDEF");
    MasterManager::SameUser()[canonical] = made.v;
    EXPECT_EQ(MasterManager::GetOrCreateUUID(), made);
    // The store keeps the player's own id in canonical form, not the one it is mapped to.
    EXPECT_EQ(store.Get("uuid"), canonical);

    store.Set("uuid", "short");
    // Text that is no id is replaced by a new one of full length.
    EXPECT_EQ(MasterManager::GetOrCreateUUID().v.size(), canonical.size());
}

}  // namespace
}  // namespace hx
