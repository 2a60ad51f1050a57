/*
 * Sends the stage banner out on a touch or after the autoSkip delay. Both ways fire the same
 * trigger, and the mode ends through the animator's destroy action.
 */
#include "flow/screens/stage_start_canvas.h"

#include "flow/front_canvas.h"
#include "framework/one_shot_animator.h"
#include "framework/touch.h"

namespace hx {

void StageStartCanvas::Restart() {
    const auto anime = object().Get<OneShotAnimator>();
    anime->SetDestroyAction([] { FrontCanvas::EndMode(FrontCanvas::Mode::StageStart); });
    EveryFrame([anime] {
        if (Qento::Touch::IsTouchExit()) anime->SetTrigger(AnimeTrigger::TrgOut);
    });
    After(autoSkip, [anime] { anime->SetTrigger(AnimeTrigger::TrgOut); });
}

}  // namespace hx
