#pragma once

#include "framework/template_restart.h"

namespace hx {

class Number;

// Shows the score of the stage just played.
class ScoreInject : public TemplateRestart {
public:
    Ref<Number> scoreNumber;

    void Restart() override;
};

// Shows the score of its bonus phase.
class BonusScoreInject : public TemplateRestart {
public:
    Ref<Number> scoreNumber;

    void Restart() override;
};

}  // namespace hx
