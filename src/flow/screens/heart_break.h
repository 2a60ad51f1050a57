#pragma once

#include <functional>

namespace hx {

class OneShotAnimator;

// Holds all interface input for as long as a heart takes to break, then ends the animation and runs the action.
void AfterHeartBreak(OneShotAnimator& heartBreakAnime, std::function<void()> action);

}  // namespace hx
