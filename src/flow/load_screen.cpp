/*
 * Plays the closing and opening animations of the one persistent curtain through the animator on
 * its object. The static calls look the instance up and pass the request on, or log a warning and
 * do nothing when there is none. Each direction fires its own trigger and clears the opposite one,
 * so that a leftover request cannot turn the curtain round.
 */
#include "flow/load_screen.h"

#include "engine/device/memory.h"
#include "engine/prelude.h"
#include "framework/one_shot_animator.h"

namespace hx {
namespace {

OneShotAnimator& AnimatorOf(const LoadScreen& curtain) { return *curtain.object().Get<OneShotAnimator>(); }

Ref<LoadScreen> CurtainOrWarn() {
    const Ref<LoadScreen> curtain = LoadScreen::Instance();
    if (!curtain) Log::Warning("LoadScreen not found");
    return curtain;
}

}  // namespace

void LoadScreen::OnCreate() { ClaimPersistentInstance(); }

void LoadScreen::OnDestroy() { Log::Info("LoadScreen"); }

void LoadScreen::ToLoading() {
    if (const auto curtain = CurtainOrWarn()) curtain->ToLoadingCore();
}

void LoadScreen::FromLoading() {
    if (const auto curtain = CurtainOrWarn()) curtain->FromLoadingCore();
}

void LoadScreen::ToLoadingCore() {
    Log::Info("ToLoading");
    AnimatorOf(*this).Trigger(trgIn);
    AnimatorOf(*this).ResetTrigger(trgOut);
}

void LoadScreen::FromLoadingCore() {
    Log::Info("FromLoading");
    AnimatorOf(*this).AnimeRestart(trgOut);
    AnimatorOf(*this).ResetTrigger(trgIn);
    ReleaseUnusedMemory();
}

bool LoadScreen::IsLoadScreenLoadingLoop() {
    const auto curtain = Instance();
    // Without a curtain the answer stays false, so a caller that waits for it needs a time limit.
    return curtain && AnimatorOf(*curtain).isWaitLoop();
}

bool LoadScreen::CheckStartLoop() {
    const auto curtain = Instance();
    return curtain && AnimatorOf(*curtain).CheckEventTrigger(curtain->eventStartIdle);
}

}  // namespace hx
