/*
 * Draws its picture as one quad around the object's origin, and flips it with a negative width.
 */
#include "engine/draw/sprite_renderer.h"

#include "engine/draw/draw_list.h"

namespace hx {

void SpriteRenderer::Draw(DrawList& list, const Placement& placement) const {
    const Vec2 size = sprite.size() / pixelsPerUnit * Vec2{flipX ? -1 : 1, 1};
    list.Quad(sprite, placement.toWorld, Rect::Around({}, size), Paint::Of(*this, placement));
}

}  // namespace hx
