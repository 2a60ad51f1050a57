#pragma once

#include <optional>

#include "flow/template_restart.h"

namespace hx {

class Animator;
class ImageDependencies;
class OneShotAnimator;
class TweenPlayer;

// The tutorial talk: types each line into its speaker's bubble, and goes on at a tap.
class GameEventCanvas : public TemplateRestart, public Registered<GameEventCanvas> {
public:
    enum class Phase { Init, StartWait, EventStart, EventWait, FinishIdle };
    enum class GameEventResult { Finish };

    void Restart() override;
    std::optional<GameEventResult> GetGameEventResult() const { return result; }

private:
    std::optional<GameEventResult> result;
};

}  // namespace hx
