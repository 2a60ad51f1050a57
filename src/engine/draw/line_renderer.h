#pragma once

#include <vector>

#include "engine/draw/drawable.h"
#include "engine/draw/picture.h"

namespace hx {

// A band through points of its object's space, with a picture stretched along it or plain.
class LineRenderer : public Drawable {
public:
    std::vector<Vec2> points;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Picture picture;

    void Draw(DrawList& list, const Placement& placement) const override;
};

}  // namespace hx
