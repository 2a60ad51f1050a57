/*
 * Hands its points and widths to the draw list as one line, plain white without a picture.
 */
#include "engine/draw/line_renderer.h"

#include "engine/draw/draw_list.h"

namespace hx {

void LineRenderer::Draw(DrawList& list, const Placement& placement) const {
    list.Line(picture ? picture : Picture::White(), placement.toWorld, points, startWidth, endWidth,
              Paint::Of(*this, placement));
}

}  // namespace hx
