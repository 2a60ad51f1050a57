#pragma once

#include "engine/draw/picture.h"
#include "engine/ui/graphic.h"

namespace hx {

// An image whose four corners show freely chosen points of its picture.
class UVImage : public Graphic {
public:
    Picture sourceImage;
    Vec2 uvLb{0, 0}, uvLt{0, 1}, uvRt{1, 1}, uvRb{1, 0};

    void Draw(DrawList& list, const Placement& placement) const override;
};

}  // namespace hx
