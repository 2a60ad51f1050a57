#pragma once

#include "engine/draw/drawable.h"
#include "engine/draw/picture.h"

namespace hx {

// Shows a picture in the world, centred on its object, at 100 reference pixels a unit.
class SpriteRenderer : public Drawable {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Picture picture, Sorting order = {}) : sprite(picture) { sorting = order; }

    Picture sprite;
    bool flipX = false;

    void Draw(DrawList& list, const Placement& placement) const override;
};

}  // namespace hx
