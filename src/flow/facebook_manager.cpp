/*
 * Guards a sign-in behind the instance and its facebookDisable switch. ActivateApp clears
 * lastResult before WatchInit starts its job for every frame, so an earlier result cannot end the
 * new watch at once.
 */
#include "flow/facebook_manager.h"

namespace hx {

bool FacebookManager::ActivateApp() {
    const auto self = Instance();
    if (!self || self->facebookDisable) {
        Log::Info(self ? "FacebookManager disabled" : "FacebookManager instance not found");
        return false;
    }
    self->clearLastLoginResult();
    return true;
}

bool FacebookManager::FacebookLoginLogout() {
    if (!ActivateApp()) return false;
    Instance()->WatchInit();
    return true;
}

void FacebookManager::WatchInit() {
    fbInitDisposable.Stop();
    fbInitDisposable = EveryFrame([this] {
        if (lastResult == LastResult::InitSuccessed || lastResult == LastResult::Canceled) fbInitDisposable.Stop();
    });
}

}  // namespace hx
