#pragma once

#include <optional>
#include <vector>

#include "data/achievement.h"
#include "data/player_data.h"
#include "framework/singleton_behaviour.h"

namespace hx {

// Feeds the achievement counters of the save. The events of a play are stocked, and count only when it is cleared.
class AchievementManager : public SingletonBehaviour<AchievementManager> {
public:
    void StartStockRequire() { stockRequireInfo.emplace(); }
    void StockRequire(const Require& req, int value);
    void FlushStockRequire(bool delay);
    // Applies one event to its counter and, unless it is delayed, to the achievements.
    void UpdateInstantRequire(const Require& req, int value, bool delay);
    // Recomputes the counters that follow from the save.
    void UpdateRequireInfos();
    // Applies the current value of every open achievement that events do not feed.
    void CheckAllAchievements();

private:
    struct EzRequireInfo {
        std::vector<RequireInfo> reqs;
        RequireInfo& GetInfo(Require::Type type);
    };

    void OnCreate() override;

    std::optional<EzRequireInfo> stockRequireInfo;
};

}  // namespace hx
