/*
 * Draws a picture as a four-cornered polygon with a separate picture point for each corner.
 */
#include "framework/uv_image.h"

#include "engine/draw/draw_list.h"

namespace hx {

void UVImage::Draw(DrawList& list, const Placement& placement) const {
    const auto [min, max] = placement.rect;
    // The corners go round the rectangle from the lower left; another order would make its edges
    // cross.
    const std::array<Corner, 4> corners{{{min, uvLb}, {{min.x, max.y}, uvLt}, {max, uvRt}, {{max.x, min.y}, uvRb}}};
    list.Polygon(sourceImage, placement.toWorld, corners, Paint::Of(*this, placement));
}

}  // namespace hx
