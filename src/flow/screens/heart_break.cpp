/*
 * Blocks input, lets the animation object live for two more seconds, and continues from its
 * destroy action.
 */
#include "flow/screens/heart_break.h"

#include "flow/puzzle_main.h"
#include "framework/aspect_manager.h"
#include "framework/one_shot_animator.h"

namespace hx {
namespace {

constexpr float heartBreakSeconds = 2;

}  // namespace

void AfterHeartBreak(OneShotAnimator& heartBreakAnime, std::function<void()> action) {
    AspectManager::Instance()->StopEventSystem();
    heartBreakAnime.SetDestroyAction([action = std::move(action)] {
        // The animation also ends when the whole scene goes.
        const auto flow = PuzzleMain::Instance();
        if (!flow || !flow->IsRunning()) return;
        // Input must be back before the action runs, since no later step here would restore it.
        AspectManager::Instance()->StartEventSystem();
        action();
    });
    heartBreakAnime.object().Destroy(heartBreakSeconds);
}

}  // namespace hx
