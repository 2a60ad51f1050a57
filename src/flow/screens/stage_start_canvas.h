#pragma once

#include "framework/template_restart.h"

namespace hx {

// The banner that opens a stage. It leaves at a touch or by itself, and ends its own mode.
class StageStartCanvas : public TemplateRestart {
public:
    float autoSkip = 2.5f;

    void Restart() override;
};

}  // namespace hx
