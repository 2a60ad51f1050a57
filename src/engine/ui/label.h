#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace hx {

// A text in its object's rectangle.
class Label : public Graphic {
public:
    std::string text;

    void Draw(DrawList& list, const Placement& placement) const override;
};

}  // namespace hx
