#pragma once

#include "engine/scene/component.h"

namespace hx {

// The base of every screen. TemplateKeeper calls Restart when it has made the screen, and when it shows it again.
class TemplateRestart : public Component {
public:
    virtual void Restart() {}
};

}  // namespace hx
