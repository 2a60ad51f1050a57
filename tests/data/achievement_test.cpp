/*
 * Tests how achievements move from progress to payment. A test adds achievements to the catalogue
 * before Start, then reports progress through Play, UpdateInstantRequire or EnterMap, and reads
 * the outcome from the coin total or the saved records. Reload between steps shows which results
 * had reached the store.
 */
#include "support/data_test.h"

namespace hx {
namespace {

using enum Require::Type;

class AchievementTest : public DataTest {
protected:
    // It pays 10 coins unless the test says otherwise.
    AchievementMaster& Add(Require require, int requiredValue) {
        AchievementMaster& master = catalogue.achievementMasters.emplace_back();
        // The id is the size after the append, so ids run from 1 in the order of the Add calls.
        // The returned reference lasts until the next Add, which may move the vector's elements,
        // so set further fields at once.
        master.achievementId = int(catalogue.achievementMasters.size());
        master.guid = SerializableGuid::New();
        master.require = std::move(require);
        master.requiredValue = requiredValue;
        master.reward.count = 10;
        return master;
    }
    static AchievementManager& feeder() { return *AchievementManager::Instance(); }
    static void Play(Require::Type type, int value, bool isCleared) {
        feeder().StartStockRequire();
        feeder().StockRequire(Require(type), value);
        // A play that is not cleared leaves its stock unflushed, as when the player gives up a
        // stage.
        if (isCleared) feeder().FlushStockRequire(false);
    }
    static void EnterMap() {
        player().UpdateChapterClearInfo();
        feeder().UpdateRequireInfos();
        feeder().CheckAllAchievements();
    }
};

TEST_F(AchievementTest, OnlyClearedPlaysCountAndEachCompletesOneStep) {
    Add(Require(累計ルミ回数), 10).stepValue = 10;
    Start();
    Play(累計ルミ回数, 100, false);
    // The uncleared 100 must not count. 25 passes the steps at 10 and 20, but one flush completes
    // one step, so 10 coins are paid. The next play of 0 pays the step at 20, and the one after
    // pays nothing because 25 is below 30.
    Play(累計ルミ回数, 25, true);
    EXPECT_EQ(player().GetCoinNum(), 10);
    Reload();
    Play(累計ルミ回数, 0, true);
    Play(累計ルミ回数, 0, true);
    EXPECT_EQ(player().GetCoinNum(), 20);
    // Adding INT32_MAX to the 25 already held would overflow an int, so the sum has to stop at the
    // limit.
    Play(累計ルミ回数, INT32_MAX, true);
    EXPECT_EQ(player().GetRequireInfo(累計ルミ回数)->current, Achievement::Limit);
}

TEST_F(AchievementTest, ABestValueIsPaidAtTheNextClearedPlay) {
    Add(Require(同一プレイ内最大コンボ数), 5);
    Start();
    Play(同一プレイ内最大コンボ数, 6, false);
    EnterMap();
    EXPECT_EQ(player().GetCoinNum(), 0);
    // The 6 from the uncleared play is kept as the best value but not paid on the map. This play's
    // 1 is below the required 5, so the payment can come only from that 6.
    Play(同一プレイ内最大コンボ数, 1, true);
    EXPECT_EQ(player().GetCoinNum(), 10);
}

TEST_F(AchievementTest, TheMapChecksWhatFollowsFromTheSaveAndPaysOnce) {
    const SerializableGuid level = catalogue.levelMasters[1].guid;
    const MechMaster& mech = catalogue.mechMasters.front();
    const SerializableGuid item = catalogue.itemMasters.front().guid;
    // The rewards are powers of two, so the sum names the achievements that paid: 15 is 1 + 2 + 4
    // + 8, without the 16. The disabled one would add its default 10.
    Add(Require(特定レベルクリア回数, level), 1).reward.count = 1;
    Add(Require(特定エピソードの星の数, level), 3).reward.count = 2;
    Add(Require(累計特定ギミック破壊数, mech.guid), 8).reward.count = 4;
    Add(Require(マジカルアイテム使用数), 2).reward.count = 8;
    Add(Require(特定エピソードを全て星３にする, level), 1).reward.count = 16;
    Add(Require(累計レベルクリア数), 1).disabled = true;
    Start();
    EnterMap();
    EXPECT_EQ(player().GetCoinNum(), 0);

    player().SetClearInfo(level, true, 3, 0, false);
    player().GetMechInfo(mech.group.groupStr)->breakCount = 8;
    // Taking two items away counts as using two.
    player().AddItem(item, -2);
    // The second visit follows a reload, so an achievement whose completion was not saved would
    // pay again and push the sum past 15.
    for (int visit = 0; visit < 2; ++visit) {
        EnterMap();
        EXPECT_EQ(player().GetCoinNum(), 15);
        Reload();
    }
    EXPECT_EQ(AchievementController::Instance()->achievements.front().master->achievementId, 5);
}

TEST_F(AchievementTest, EveryKindOfRewardIsPaid) {
    using enum Reward::Type;
    // Index 5 is unit 6, which the second reward hands over. The 100 coins come after it and are
    // already doubled, hence the 200 below.
    catalogue.unitMasters[5].effectWhenOwned = UnitEffectWhenOwned::取得コイン常時二倍;
    const SerializableGuid wand = catalogue.itemMasters.back().guid;
    for (const Reward& reward :
         {Reward{ユニットをアンロック, UnitGuid(5)}, Reward{ユニットを取得, UnitGuid(6)}, Reward{.count = 100},
          Reward{アイテムをアンロック, wand}, Reward{.type = アイテムを取得, .targetGuid = wand, .count = 3}}) {
        Add(Require(広告動画を見た回数), 1).reward = reward;
    }
    Start();
    feeder().UpdateInstantRequire(Require(広告動画を見た回数), 1, false);
    Reload();
    EXPECT_EQ(player().GetUnitInfo(UnitGuid(5))->state, Inventory::UnitState::C_Unlocked);
    EXPECT_EQ(player().GetUnitInfo(UnitGuid(6))->state, Inventory::UnitState::B_Have);
    EXPECT_FALSE(player().GetUnitInfo(UnitGuid(6))->buyByCoin);
    EXPECT_EQ(player().GetCoinNum(), 200);
    EXPECT_TRUE(player().GetItemInfo(wand)->unlock);
    EXPECT_EQ(player().GetItemInfo(wand)->num, 3);
}

TEST_F(AchievementTest, TheSaveThatHoldsTheCoinsHoldsTheCompletionToo) {
    Add(Require(広告動画を見た回数), 1);
    Start();
    std::string savedAtPayout;
    AchievementController::Instance()->UpdateAchievementsDirect(0, 1, [&](const Reward& reward) {
        reward.ReceiveReward();
        // Paying coins saves by itself, so this copy is the store as it stood in the middle of the
        // payout. Going back to it imitates a game that stopped right there. Were the completion
        // recorded after the payment, the same requirement would pay again and give 20.
        savedAtPayout = *store.Get("PlayerData");
    });
    store.Set("PlayerData", savedAtPayout);
    Reload();
    feeder().UpdateInstantRequire(Require(広告動画を見た回数), 1, false);
    EXPECT_EQ(player().GetCoinNum(), 10);
}

TEST_F(AchievementTest, ProgressThatTheMapFindsIsSaved) {
    const SerializableGuid guid = Add(Require(マジカルアイテム使用数), 5).guid;
    Start();
    player().AddItem(catalogue.itemMasters.front().guid, -2);
    // 2 of 5 pays nothing, so no coin payment triggers a save here; the map check has to save the
    // progress itself.
    EnterMap();
    Reload();
    EXPECT_EQ(player().GetAchievementInfo(guid)->current, 2);
}

}  // namespace
}  // namespace hx
