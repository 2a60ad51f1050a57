/*
 * Draws a picture into a rectangle as a grid of nine cells, as a pie or as a single quad. Draw
 * settles the area, the transform and the paint, and the helpers lay out corners in that area with
 * the matching fractions of the picture. Nothing is kept between calls, so a changed field shows
 * at the next Draw.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>

#include "engine/draw/draw_list.h"

namespace hx {
namespace {

// The tighter direction decides: a shape of 100 by 50 in an area of 200 by 200 has room for 2 and
// 4, so it becomes 200 by 100 around the centre.
Rect Fitted(const Rect& area, Vec2 shape) {
    const Vec2 room = area.Size() / shape;
    return Rect::Around(area.Centre(), shape * std::min(room.x, room.y));
}

Rect Part(const Rect& whole, const Rect& fractions) {
    return {whole.min + whole.Size() * fractions.min, whole.min + whole.Size() * fractions.max};
}

void DrawSliced(DrawList& list, Picture picture, const Affine& toWorld, const Rect& area, const Paint& paint) {
    const Insets slice = picture.slice();
    const Vec2 low{slice.left, slice.bottom};
    const Vec2 high{slice.right, slice.top};
    // Borders that do not fit shrink together.
    const Vec2 squeeze = glm::min(area.Size() / glm::max(low + high, 0.001f), 1.0f);
    // Borders of 30 and 30 in a width of 40 are squeezed by two thirds to 20 each, which leaves
    // the middle column no width.
    const std::array edges{area.min, area.min + low * squeeze, area.max - high * squeeze, area.max};
    // The fractions ignore the squeeze, so a shrunken border still shows its whole part of the
    // picture.
    const std::array uvs{Vec2{0}, low / picture.size(), 1.0f - high / picture.size(), Vec2{1}};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect cell{{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}};
            const Rect uv{{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}};
            if (!cell.IsEmpty()) list.Quad(picture, toWorld, cell, paint, uv);
        }
    }
}

// A fan of triangles, one for each eighth of the turn, so that none cuts a corner of the rectangle.
void DrawPie(DrawList& list, Picture picture, const Affine& toWorld, const Rect& area, const Paint& paint,
             float share) {
    const auto corner = [&](Vec2 uv) { return Corner{area.min + area.Size() * uv, uv}; };
    const auto rim = [&](float degrees) {
        // Zero degrees points straight up and the angle runs clockwise. Dividing by the larger
        // component then pushes the point out to the edge: at 45 degrees both are about 0.707,
        // which gives the corner (1, 1).
        const Vec2 way = Direction(90 - degrees);
        return corner(0.5f + way * 0.5f / std::max(std::abs(way.x), std::abs(way.y)));
    };
    const float end = share * 360;
    for (int from = 0; float(from) < end; from += 45) {
        // The last triangle stops at the end angle: a share of 0.3 ends at 108 degrees and draws 0
        // to 45, 45 to 90 and 90 to 108.
        const std::array triangle{corner({0.5f, 0.5f}), rim(float(from)), rim(std::min(float(from + 45), end))};
        list.Polygon(picture, toWorld, triangle, paint);
    }
}

}  // namespace

void Image::SetNativeSize() {
    if (!sprite) return;
    object().anchorMax = object().anchorMin;
    object().size = sprite.size();
}

void Image::Draw(DrawList& list, const Placement& placement) const {
    if (placement.rect.IsEmpty()) return;
    const Picture picture = sprite ? sprite : Picture::White();
    const Paint paint = Paint::Of(*this, placement);
    const Rect area = preserveAspect ? Fitted(placement.rect, picture.size()) : placement.rect;
    // Mirrors about the middle of the area: between 10 and 30, x = 12 goes to 28. A horizontal
    // fill therefore grows from the right when flipped.
    const Affine toWorld =
        flipX ? placement.toWorld * Affine{{-1, 0}, {0, 1}, {area.min.x + area.max.x, 0}} : placement.toWorld;
    const float share = std::clamp(fillAmount, 0.0f, 1.0f);

    if (fill == Fill::Radial) {
        DrawPie(list, picture, toWorld, area, paint, share);
    } else if (fill == Fill::None && !preserveAspect && picture.slice() != Insets{}) {
        DrawSliced(list, picture, toWorld, area, paint);
    } else {
        // The same fractions cut the area and the picture, so a fill uncovers the picture instead
        // of squeezing it: 0.25 shows its left quarter in the left quarter of the area.
        const Rect shown{{0, 0}, {fill == Fill::Horizontal ? share : 1, 1}};
        list.Quad(picture, toWorld, Part(area, shown), paint, shown);
    }
}

}  // namespace hx
