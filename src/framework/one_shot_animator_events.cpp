/*
 * Forwards the animation events that reach beyond the animator: the frame rate request goes to
 * GameEnv, and the window events go to the achievement window, if there is one, as true, false or
 * no value.
 */
#include "data/game_env.h"
#include "flow/screens/achievement_window.h"
#include "framework/one_shot_animator.h"

namespace hx {
namespace {

void SwitchWindow(std::optional<bool> open) {
    if (const auto window = AchievementWindow::Instance()) window->SwitchWindow(open);
}

}  // namespace

void OneShotAnimator::KeepFps60(float seconds) { GameEnv::KeepFps60(seconds); }

void OneShotAnimator::SwitchAchievementWindow() { SwitchWindow(std::nullopt); }

void OneShotAnimator::OpenAchievementWindow() { SwitchWindow(true); }

void OneShotAnimator::CloseAchievementWindow() { SwitchWindow(false); }

}  // namespace hx
