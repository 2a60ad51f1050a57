/*
 * Wraps the banner's one-shot animator: Restart fetches it, and the queries and triggers then go
 * straight to it, so none of them may be called before Restart has run.
 */
#include "flow/screens/lumivex_canvas.h"

#include "engine/core/log.h"
#include "framework/one_shot_animator.h"

namespace hx {

void LumivexCanvas::Restart() {
    anime = object().Get<OneShotAnimator>();
    Log::Info("LumivexCanvas Restart()");
}

bool LumivexCanvas::IsTrgClearIdle() { return anime->CheckEventTrigger(TrgClearIdle); }

bool LumivexCanvas::IsWaitLoop() const { return anime->isWaitLoop(); }

void LumivexCanvas::ToClearOut() {
    anime->Trigger(TrgClearOut);
    Log::Info("LumivexCanvas ToClearOut()");
}

void LumivexCanvas::ToBonus() {
    anime->Trigger(TrgBonus);
    Log::Info("LumivexCanvas ToBonus()");
}

}  // namespace hx
