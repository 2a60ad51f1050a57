#pragma once

#include "flow/screens/level_data_inject.h"
#include "framework/template_restart.h"

namespace hx {

class Label;
class Number;

// Shows a level's number as a number, a text or both.
class LevelNumberInject : public TemplateRestart, public ILevelDataInject {
public:
    bool backSurface = false;
    Ref<Number> levelNumber;
    Ref<Label> levelNumberText;

    void Restart() override;
    void LevelDataInject(int levelId, bool onBack) override;
};

}  // namespace hx
