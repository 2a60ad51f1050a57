#pragma once

#include "framework/singleton_behaviour.h"

namespace hx {

// The place of a social sign-in. It is off by default, calls no service and never signs anyone in.
class FacebookManager : public SingletonBehaviour<FacebookManager> {
public:
    enum class LastResult { None, Canceled, InitSuccessed, LoginSuccessed };

    bool facebookDisable = true;
    LastResult lastResult = LastResult::None;

    // Both are false while sign-in is off.
    static bool ActivateApp();
    static bool FacebookLoginLogout();
    static bool IsLoggedIn() { return false; }
    void clearLastLoginResult() { lastResult = LastResult::None; }

    void InitCallback() {}
    void LoginLogout() {}
    static void OnHideApp(bool isGameShown) { Log::Info("{0}", isGameShown); }

private:
    void OnCreate() override { ClaimInstance(); }

    void WatchInit();

    Job fbInitDisposable;
};

}  // namespace hx
