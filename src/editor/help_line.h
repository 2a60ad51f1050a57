#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hx {

// The line below a developer's menu that explains the control used last. It sits on the line's panel.
class HelpLine : public Component {
public:
    // The empty text hides the panel; so does each call three seconds later.
    void Show(const std::string& text);
};

}  // namespace hx
