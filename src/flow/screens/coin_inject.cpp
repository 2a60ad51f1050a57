/*
 * Redraws a coin amount when it differs from the one last shown, which OnFrame checks each frame.
 */
#include "flow/screens/coin_inject.h"

#include "data/player_data_manager.h"
#include "engine/core/format.h"
#include "engine/ui/label.h"
#include "framework/number.h"
#include "stage/status_manager.h"

namespace hx {

void CoinInject::Restart() {
    preCoinNum = Coins();
    if (coinNumber) coinNumber->SetValue(preCoinNum.value_or(0));
    if (coinText) coinText->text = Format("{0:#,0}", preCoinNum.value_or(0));
}

void CoinInject::OnFrame() {
    if (const auto coins = Coins(); coins && coins != preCoinNum) Restart();
}

// Empty when the stage's coins are wanted but there is no StatusManager: Restart then shows 0,
// while OnFrame leaves the display alone.
std::optional<int> CoinInject::Coins() const {
    if (!resultCoin) return PlayerDataManager::Instance()->GetCoinNum();
    if (const auto status = StatusManager::Instance()) return status->numGetCoin;
    return std::nullopt;
}

}  // namespace hx
