/*
 * Carries achievement progress from play into the counters of the save and on to
 * AchievementController. Events take one path: StartStockRequire opens a stock, StockRequire fills
 * it, and FlushStockRequire passes it to UpdateInstantRequire. Values that follow from the save
 * take the other: UpdateRequireInfos recomputes their counters and CheckAllAchievements applies
 * them, so the recomputation has to come first for the check to see fresh numbers.
 */
#include "data/achievement_manager.h"

#include "data/achievement_controller.h"
#include "data/master_manager.h"
#include "data/player_data_manager.h"
#include "data/saturated_sum.h"
#include "framework/collections.h"

namespace hx {
namespace {

using enum Require::Type;

// The reference leads straight into the save's entry, so assigning to it changes the player data.
// The entry for the type must exist.
int& Counter(Require::Type type) { return PlayerDataManager::Instance()->GetRequireInfo(type)->current; }

void AddCapped(int& counter, int value) { counter = std::min(SaturatedSum(counter, value), Achievement::Limit); }

void Raise(int& counter, int value) { counter = std::max(counter, value); }

// Levels, chapters and mechs are read from their own records by guid; the other kinds come from
// the counters. A chapter or mech without a record counts as 0.
int CurrentValue(const Require& require) {
    const auto player = PlayerDataManager::Instance();
    if (require.type == 特定レベルクリア回数) return player->GetClearInfo(require.targetGuid)->clear;
    if (require.isChapter()) {
        const ChapterClearInfo* chapter = player->GetChapterClearInfo(require.targetGuid);
        if (!chapter) return 0;
        return require.type == 特定エピソードの星の数 ? chapter->starCount : chapter->star3Completed;
    }
    if (require.isMech()) {
        const MechMaster* mech = MasterManager::Instance()->GetMechMaster(require.targetGuid);
        const MechInfo* info = mech ? player->GetMechInfo(mech->group.groupStr) : nullptr;
        if (!info) return 0;
        return require.type == 累計特定ギミック破壊数 ? info->breakCount : info->breakAtOnceMax;
    }
    const RequireInfo* counter = player->GetRequireInfo(require.type);
    return counter ? counter->current : 0;
}

// `value` may be a member pointer or a callable. For items used 3, 0 and 5 times,
// &ItemInfo::useCount gives 8, while a test for useCount > 0 gives 2, since each true adds 1.
template <class Info, class Value>
int Sum(const std::vector<Info*>& infos, Value value) {
    int sum = 0;
    for (const Info* info : infos) sum = SaturatedSum(sum, std::invoke(value, *info));
    return sum;
}

}  // namespace

// Adds an entry on the first event of a type. That may move the others, so the reference is good
// only until the next call.
RequireInfo& AchievementManager::EzRequireInfo::GetInfo(Require::Type type) {
    RequireInfo* info = FindBy(reqs, &RequireInfo::type, type);
    return info ? *info : reqs.emplace_back(RequireInfo{type});
}

void AchievementManager::OnCreate() { ClaimInstance(); }

// Added kinds are dropped when no stock is open. Best values go straight to the save's counter, so
// they remain even if the play is never flushed.
void AchievementManager::StockRequire(const Require& req, int value) {
    if (req.IsIncInstant()) {
        if (stockRequireInfo) AddCapped(stockRequireInfo->GetInfo(req.type).current, value);
    } else if (req.IsMaxInstant()) {
        Raise(Counter(req.type), value);
    } else {
        Log::Warning("require:{0}はStockRequireの対象外です", req.type);
    }
}

void AchievementManager::FlushStockRequire(bool delay) {
    // Taking the stock out first means that a second flush does nothing until StartStockRequire is
    // called again.
    const auto stock = std::exchange(stockRequireInfo, std::nullopt);
    if (!stock) return;
    for (const RequireInfo& info : stock->reqs) UpdateInstantRequire(Require(info.type), info.current, delay);
    // The best values rose during play, and their achievements take them now.
    for (Require::Type type : {同一プレイ内スキル使用回数, 同一プレイ内最大コンボ数}) {
        // Raising a counter to its own value changes nothing; the call is made to reach the
        // achievements.
        UpdateInstantRequire(Require(type), Counter(type), delay);
    }
}

void AchievementManager::UpdateInstantRequire(const Require& req, int value, bool delay) {
    if (!req.IsInstant()) return Log::Warning("require:{0}はIncRequireの対象外です", req.type);
    int& counter = Counter(req.type);
    if (req.IsIncInstant()) {
        AddCapped(counter, value);
    } else {
        Raise(counter, value);
    }
    if (const auto list = AchievementController::Instance(); list && !delay) {
        // The achievements get the counter's total, not the event: a counter of 7 and a value of 3
        // give them 10. After a delayed event the total reaches them with the next undelayed call
        // for that type.
        list->UpdateAchievements(req, counter, &Reward::ReceiveReward);
    }
}

void AchievementManager::UpdateRequireInfos() {
    const auto player = PlayerDataManager::Instance();
    Counter(星3獲得レベル個数) = player->GetStar3TotalCount();
    Counter(累計星獲得数) = player->GetStarTotalCount();
    Counter(累計スキル使用回数) = Sum(player->GetUnitInfos(), &UnitInfo::useSkillCount);
    Counter(マジカルアイテム使用数) = Sum(player->GetItemInfos(), &ItemInfo::useCount);
    Counter(マジカルアイテム使用種類数) =
        Sum(player->GetItemInfos(), [](const ItemInfo& item) { return item.useCount > 0; });
    Counter(ユニットをコインで購入した数) = Sum(player->GetUnitInfos(), &UnitInfo::buyByCoin);
    // The other counters here are overwritten, but this one keeps its best: at 8 it stays 8 when
    // the current run is 3.
    Raise(Counter(連続ノーミスクリアレベル数), player->GetContinuousNewLevelClearCount());
    Counter(累計レベルクリア数) = player->GetClearLevelTotalCount();
}

void AchievementManager::CheckAllAchievements() {
    const auto list = AchievementController::Instance();
    if (!list) return;
    for (int i = 0; i < std::ssize(list->achievements); ++i) {
        const Achievement& achievement = list->achievements[i];
        // Kinds fed by events get their values from UpdateInstantRequire, so they are left out
        // here.
        if (achievement.isCompleted() || achievement.require().IsInstant()) continue;
        list->ApplyValue(i, CurrentValue(achievement.require()), &Reward::ReceiveReward);
    }
    // A save for each of them would stall the frame in which the map opens.
    PlayerDataManager::Save();
}

}  // namespace hx
