/*
 * Turns shapes, lines and text into screen triangles, grouped by texture. Quads, lines and text
 * all end in Polygon, which maps a shape through the current view, clips it, and adds it to the
 * batch that BatchFor picks. Clear starts a frame and resets the view, so it comes before any
 * change to the view and any drawing. The scratch `shape` is shared between Polygon calls.
 */
#include "engine/draw/draw_list.h"

#include <algorithm>

#include "engine/draw/lettering.h"
#include "engine/draw/picture_library.h"

namespace hx {
namespace {

// Rectangles that only share an edge do not overlap, so neighbouring tiles do not force a new
// batch.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

// Needs at least one corner.
Rect BoundsOf(const std::vector<Corner>& shape) {
    Rect bounds{shape[0].position, shape[0].position};
    for (const Corner& corner : shape) bounds = Union(bounds, {corner.position, corner.position});
    return bounds;
}

// Keeps the part of a convex shape that lies on one side (+1 or -1) of an upright or level line.
void Cut(std::vector<Corner>& shape, int axis, float line, float side) {
    // The distance from the line, positive on the side that is kept.
    const auto depth = [&](const Corner& corner) { return (corner.position[axis] - line) * side; };
    const size_t count = shape.size();
    for (size_t i = 0; i < count; ++i) {
        // New corners are appended to the vector being read, so these are copies: push_back may
        // move its storage. The old corners are erased at the end.
        const Corner from = shape[i];
        const Corner to = shape[(i + 1) % count];
        if (depth(from) >= 0) shape.push_back(from);
        if (depth(from) * depth(to) >= 0) continue;
        // The crossing as a share of the edge: depths 3 and -1 give 3 / 4, three quarters of the
        // way.
        const float t = depth(from) / (depth(from) - depth(to));
        shape.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)});
    }
    shape.erase(shape.begin(), shape.begin() + std::ptrdiff_t(count));
}

// White at alpha 0.5 becomes 128, 128, 128 with alpha 128 when normal, and alpha 0 when additive.
std::array<uint8_t, 4> VertexColor(const Paint& paint) {
    const float alpha = std::clamp(paint.color.a, 0.0f, 1.0f);
    const auto byte = [&](float channel) {
        return uint8_t(std::lround(std::clamp(channel, 0.0f, 1.0f) * alpha * 255));
    };
    return {byte(paint.color.r), byte(paint.color.g), byte(paint.color.b),
            byte(paint.blend == Blend::Additive ? 0 : 1)};
}

template <class T>
T Parameter(const Material& material, std::string_view name, T otherwise) {
    // A parameter that is absent or holds another type gives `otherwise`.
    const auto found = material.parameters.find(name);
    const T* value = found == material.parameters.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : otherwise;
}

// Points to the left of the direction of travel: going right gives (0, 1). Equal points give zero
// instead of a division by zero.
Vec2 UnitNormal(Vec2 from, Vec2 to) { return from == to ? Vec2{} : glm::normalize(Vec2{from.y - to.y, to.x - from.x}); }

// From a point of a line to the left edge of a band two wide. A sharp bend is blunted rather than drawn out to a spike.
Vec2 Mitre(std::span<const Vec2> points, size_t at) {
    const Vec2 before = at > 0 ? UnitNormal(points[at - 1], points[at]) : Vec2{};
    const Vec2 after = at + 1 < points.size() ? UnitNormal(points[at], points[at + 1]) : Vec2{};
    // On a straight run this is the plain normal, and at a right angle it is about 1.41 long. The
    // floor of 0.5 keeps it to at most 2 and avoids dividing by zero where the line turns straight
    // back.
    return (before + after) / std::max(1 + glm::dot(before, after), 0.5f);
}

}  // namespace

Paint Paint::Of(const Drawable& drawable, const Placement& placement, const Material& material) {
    Rgba color = drawable.color * Parameter(material, "Tint", white);
    color.a *= placement.alpha * Parameter(material, "Alpha", 1.0f);
    return {color, material.blend};
}

Patch Patch::Of(Picture picture) {
    const Picture::Info& info = picture.info();
    if (info.page == Picture::Info::noPage) return {};
    return {{TextureId::Kind::Pictures, info.page}, info.uvMin, info.uvMax};
}

void DrawList::Clear(glm::ivec2 screenSize) {
    screen = screenSize;
    view = {.clip = {{0, 0}, screenSize}};
    backgroundColor = black;
    // Only the count is reset; BatchFor empties each batch when it is used again.
    batchCount = 0;
}

void DrawList::Fill(Rgba color) {
    const Rect everything{{0, 0}, screen};
    // An opaque fill of the whole screen hides whatever came before, so the earlier batches are
    // dropped and the colour becomes the background.
    if (color.a >= 1 && view.clip.Intersection(everything) == everything) {
        backgroundColor = color;
        batchCount = 0;
    } else {
        // The clip is already in screen pixels; the inverse cancels the view that Polygon applies.
        Quad(Picture::White(), view.worldToScreen.Inverse(), view.clip, {color});
    }
}

void DrawList::Polygon(const Patch& patch, const Affine& toWorld, std::span<const Corner> corners, const Paint& paint) {
    const std::array<uint8_t, 4> color = VertexColor(paint);
    // A colour of four zeros would change nothing on the screen, with either blending.
    if (corners.size() < 3 || color == std::array<uint8_t, 4>{}) return;

    const Affine toScreen = view.worldToScreen * toWorld;
    shape.clear();
    for (const Corner& corner : corners) {
        shape.push_back({toScreen(corner.position), patch.uvMin + (patch.uvMax - patch.uvMin) * corner.uv});
    }
    const Rect unclipped = BoundsOf(shape);
    const Rect bounds = unclipped.Intersection(view.clip);
    if (bounds.IsEmpty()) return;
    // Equal bounds mean that the shape lies wholly inside the clip and needs no cutting.
    if (bounds != unclipped) {
        for (const int axis : {0, 1}) {
            Cut(shape, axis, view.clip.min[axis], 1);
            Cut(shape, axis, view.clip.max[axis], -1);
        }
    }

    Batch& batch = BatchFor(patch.texture, bounds);
    batch.shapes.push_back(bounds);
    batch.bounds = Union(batch.bounds, bounds);
    // A fan around the first corner, which is why shapes must be convex: 5 corners give 3
    // triangles. The y axis is turned over here, as vertices count from the top.
    for (size_t last = 2; last < shape.size(); ++last) {
        for (const auto& [position, uv] : {shape[0], shape[last - 1], shape[last]}) {
            batch.triangles.push_back({{position.x, float(screen.y) - position.y}, uv, color});
        }
    }
}

void DrawList::Polygon(Picture picture, const Affine& toWorld, std::span<const Corner> corners, const Paint& paint) {
    if (picture) Polygon(Patch::Of(picture), toWorld, corners, paint);
}

void DrawList::Quad(const Patch& patch, const Affine& toWorld, const Rect& area, const Paint& paint, const Rect& uv) {
    const Corner corners[] = {{area.min, uv.min},
                              {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}},
                              {area.max, uv.max},
                              {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}}};
    Polygon(patch, toWorld, corners, paint);
}

void DrawList::Quad(Picture picture, const Affine& toWorld, const Rect& area, const Paint& paint, const Rect& uv) {
    if (picture) Quad(Patch::Of(picture), toWorld, area, paint, uv);
}

void DrawList::Line(Picture picture, const Affine& toWorld, std::span<const Vec2> points, float startWidth,
                    float endWidth, const Paint& paint) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    // Fewer than two points, or points all in one place, leave no length to divide by below.
    if (length == 0) return;

    const auto edge = [&](size_t at, float along, float side) {
        // Side 0 is the right edge and side 1 the left, each half the width away: a width of 4
        // gives 2 either way.
        const Vec2 across = Mitre(points, at) * Lerp(startWidth, endWidth, along);
        return Corner{points[at] + across * (side - 0.5f), {along, side}};
    };
    float start = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        const float end = start + glm::distance(points[i - 1], points[i]) / length;
        Polygon(picture, toWorld,
                std::array{edge(i - 1, start, 0), edge(i, end, 0), edge(i, end, 1), edge(i - 1, start, 1)}, paint);
        // The next piece starts with the values this one ended with, so the two share their edge
        // without a gap.
        start = end;
    }
}

void DrawList::Text(const TextBlock& block, const Affine& toWorld, Vec2 topLeft, const Paint& paint) {
    const Affine toScreen = view.worldToScreen * toWorld;
    if (block.text.empty() || paint.color.a <= 0 || toScreen.Scale() == 0) return;
    const Vec2 size = block.Measure();
    // The box hangs down from `topLeft`, as y points up: a 100 by 20 text at the origin has its
    // centre at (50, -10). The margin is added on every side. Text outside the clip is thus
    // skipped before it is rasterised.
    const Rect reach = Rect::Around(topLeft + size * Vec2{0.5f, -0.5f}, size + 2 * block.Margin());
    if (!Overlap(toScreen.Bounds(reach), view.clip)) return;

    // A text that swells is rasterised at a few sizes only; one at its own size is set on whole pixels to stay crisp.
    const float zoom = toScreen.Scale() / view.pixelDensity;
    // Rounds up to half steps from 1 to 3, with a little tolerance: zoom 1 stays at 1, 1.3 gives
    // 1.5, and 5 is held at 3.
    const float zoomStep = std::clamp(std::ceil(2 * zoom - 0.4f) / 2, 1.0f, 3.0f);
    const Lettering::Stamp stamp = lettering->StampOf(block, view.pixelDensity * zoomStep);
    // Only unscaled text on a level baseline is snapped; the rounding is done in screen pixels and
    // mapped back.
    if (std::abs(zoom - 1) < 0.001f && toScreen.xAxis.y == 0)
        topLeft = toScreen.Inverse()(glm::round(toScreen(topLeft)));
    Quad(stamp.patch, toWorld, {topLeft + stamp.area.min, topLeft + stamp.area.max}, paint);
}

// A shape may join an earlier batch as long as it touches nothing that is drawn after that batch.
DrawList::Batch& DrawList::BatchFor(TextureId texture, const Rect& bounds) {
    const auto isTouched = [&](const Rect& other) { return Overlap(bounds, other); };
    // Searches from the newest batch back, and stops at the first one with another texture that
    // the shape touches, since joining anything earlier would put the shape beneath it.
    for (size_t i = batchCount; i-- > 0;) {
        Batch& batch = batches[i];
        if (batch.texture == texture) return batch;
        // The common bounds are a quick first test; they may span gaps, so the single shapes
        // decide.
        if (isTouched(batch.bounds) && std::ranges::any_of(batch.shapes, isTouched)) break;
    }

    if (batchCount == batches.size()) batches.emplace_back();
    Batch& batch = batches[batchCount++];
    batch.texture = texture;
    batch.triangles.clear();
    batch.shapes.clear();
    // Replaces the bounds left from earlier use, which Polygon would otherwise extend.
    batch.bounds = bounds;
    return batch;
}

// Compares batch by batch and in order, so the same picture grouped differently counts as
// different.
bool DrawList::LooksLike(const DrawList& other) const {
    const auto isSame = [](const Batch& a, const Batch& b) {
        return a.texture == b.texture && a.triangles == b.triangles;
    };
    return screen == other.screen && backgroundColor == other.backgroundColor &&
           std::ranges::equal(Batches(), other.Batches(), isSame);
}

}  // namespace hx
