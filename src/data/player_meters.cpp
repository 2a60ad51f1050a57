/*
 * Stamina and movie plays are each stored as one moment, the time at which the meter is full
 * again, and not as a count. Spending moves that moment later and adding moves it earlier. The
 * count is worked out on demand from the time still to go, so nothing has to tick.
 */
#include <algorithm>
#include <cmath>

#include "data/master_manager.h"
#include "data/player_data_manager.h"
#include "engine/core/time.h"

namespace hx {
namespace {

const GeneralSettings& Tuning() { return MasterManager::Instance()->generalSettings; }

// The division is done in double so that fractions of a second survive, and CountLeft rounds them
// up.
float SecondsOf(TimeSpan span) { return float(double(span) / Clock::ticksPerSecond); }

// Stays within the clock's range, so that the result can be read back from the save.
int64_t Shifted(int64_t time, int64_t seconds) {
    // Clamping the seconds first keeps their product with the ticks from overflowing.
    constexpr int64_t longest = Clock::maxTicks / Clock::ticksPerSecond;
    return std::clamp<int64_t>(time + std::clamp(seconds, -longest, longest) * Clock::ticksPerSecond, 0,
                               Clock::maxTicks);
}

// A unit that is still recovering counts as missing. With max 5, 300 seconds each and 301 seconds
// to go, ceil gives 2 and 3 are left.
int CountLeft(float secondsUntilFull, int secondsEach, int max) {
    return int(std::max(0.0f, float(max) - std::ceil(secondsUntilFull / float(secondsEach))));
}

}  // namespace

int64_t PlayerDataManager::GetNowSafety() {
    // The exchange stores the current frame and returns the former one, so the clock is read at
    // most once a frame and callers within a frame agree on the time.
    if (std::exchange(lastCacheNowTimeFrame, Time::Frame()) != Time::Frame()) nowTimeCache = Clock::Now();
    return nowTimeCache;
}

int PlayerDataManager::GetStaminaNow() {
    return CountLeft(GetStaminaRecoverySeconds(), Tuning().StaminaRecoverySeconds, Tuning().StaminaMax);
}

TimeSpan PlayerDataManager::GetStaminaRecoveryTimeSpan() {
    return std::max<TimeSpan>(staminaRecoveryTime - GetNowSafety(), 0);
}

float PlayerDataManager::GetStaminaRecoverySeconds() { return SecondsOf(GetStaminaRecoveryTimeSpan()); }

bool PlayerDataManager::DecStamina(int dec) {
    // False means that nothing was spent, which is also the answer while stamina is infinite.
    if (GetStaminaNow() < 1 || IsStaminaInfinity()) return false;
    // A full meter has its moment in the past. Counting from there would make the spending partly
    // or wholly free, so it starts from now at the earliest.
    staminaRecoveryTime =
        Shifted(std::max(staminaRecoveryTime, GetNowSafety()), int64_t(dec) * Tuning().StaminaRecoverySeconds);
    return true;
}

bool PlayerDataManager::AddStamina(int add) {
    // The moment may fall into the past, which reads as a full meter because the remaining span
    // stops at 0.
    staminaRecoveryTime = Shifted(staminaRecoveryTime, -int64_t(add) * Tuning().StaminaRecoverySeconds);
    return true;
}

void PlayerDataManager::StartStaminaInfinityTimer(int infinitySeconds) {
    // A timer that still runs is extended: 60 seconds left and 60 more give 120.
    staminaInfinityLimitTime = Shifted(std::max(staminaInfinityLimitTime, GetNowSafety()), infinitySeconds);
    staminaRecoveryTime = Shifted(staminaRecoveryTime, -int64_t(infinitySeconds));
}

int PlayerDataManager::GetMovieNow() {
    return CountLeft(GetMovieRecoverySeconds(), Tuning().MovieRecoverySeconds, Tuning().MovieMax);
}

TimeSpan PlayerDataManager::GetMovieRecoveryTimeSpan() {
    return std::max<TimeSpan>(movieRecoveryTime - GetNowSafety(), 0);
}

float PlayerDataManager::GetMovieRecoverySeconds() { return SecondsOf(GetMovieRecoveryTimeSpan()); }

bool PlayerDataManager::DecMovie(int dec) {
    if (!IsMoviePlayable()) return false;
    movieRecoveryTime =
        Shifted(std::max(movieRecoveryTime, GetNowSafety()), int64_t(dec) * Tuning().MovieRecoverySeconds);
    return true;
}

bool PlayerDataManager::AddMovie(int add) {
    movieRecoveryTime = Shifted(movieRecoveryTime, -int64_t(add) * Tuning().MovieRecoverySeconds);
    return true;
}

}  // namespace hx
