/*
 * Gives the animator on the same object an action that ends the shuffle mode, so the animation
 * decides how long it lasts.
 */
#include "flow/screens/shuffle_canvas.h"

#include "flow/front_canvas.h"
#include "framework/debug.h"
#include "framework/one_shot_animator.h"

namespace hx {

void ShuffleCanvas::Restart() {
    Qento::Debug::Log("start");
    object().Get<OneShotAnimator>()->SetDestroyAction([] {
        Qento::Debug::Log("Complate");
        FrontCanvas::EndMode(FrontCanvas::Mode::Shuffle);
    });
}

}  // namespace hx
