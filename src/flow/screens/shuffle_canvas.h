#pragma once

#include "framework/template_restart.h"

namespace hx {

// The banner over a shuffle. It ends its own mode when its animation is over.
class ShuffleCanvas : public TemplateRestart {
public:
    void Restart() override;
};

}  // namespace hx
