/*
 * Rasterises a text once for each pixel density and packs the bitmaps into pages, on shelves
 * filled from left to right. StampOf answers from its cache; on a miss the new bitmap gets its
 * room and waits in a queue until TakeNewStamps. Stamps are dropped all together, and only in
 * BeginFrame.
 */
#include "engine/draw/lettering.h"

#include <algorithm>

namespace hx {

void Lettering::BeginFrame() {
    if (std::exchange(isFresh, false)) lastNeededPage = page;
    // If a fresh packing needed pages 0 and 1, the reset waits until page 2 is begun; otherwise a
    // screen that needs two pages would be packed anew again and again.
    if (page > lastNeededPage) *this = {};
}

Lettering::Stamp Lettering::StampOf(const TextBlock& block, float pixelDensity) {
    for (auto [at, end] = stamps.equal_range(block); at != end; ++at) {
        // Compares the density asked for, not the one used, or a text that was coarsened to fit
        // would miss on every call.
        if (std::abs(at->second.askedDensity - pixelDensity) < 0.001f) return at->second;
    }
    return stamps.emplace(block, NewStampOf(block, pixelDensity))->second;
}

Lettering::Stamp Lettering::NewStampOf(const TextBlock& block, float pixelDensity) {
    // A text too large for a page is drawn more coarsely. A clear border keeps its neighbours from showing.
    constexpr float border = 1;
    const Vec2 measured = block.Measure();
    // The 4 leaves room for rounding up: under one pixel for the text and under two for both
    // margins.
    const Vec2 finest = (Vec2(pageSize) - 2 * border - 4.0f) / (measured + 2 * block.Margin());
    const float density = std::min({pixelDensity, finest.x, finest.y});
    const float margin = std::ceil(block.Margin() * density) + border;

    Bitmap bitmap(glm::ivec2(glm::ceil(measured * density) + 2 * margin));
    block.Rasterise(bitmap, Vec2(margin), density);

    const Vec2 size = bitmap.size;
    // MakeRoom may begin a new page, so `page` is read only after it.
    const Vec2 corner = MakeRoom(bitmap.size);
    newStamps.push_back({page, corner, std::move(bitmap)});
    const Vec2 bottomLeft{border, size.y - border};
    const Vec2 topRight{size.x - border, border};
    const auto inBox = [&](Vec2 pixel) { return (pixel - margin) * Vec2{1, -1} / density; };
    const auto inPage = [&](Vec2 pixel) { return (corner + pixel) / Vec2(pageSize); };
    return {pixelDensity,
            {{TextureId::Kind::Lettering, page}, inPage(bottomLeft), inPage(topRight)},
            {inBox(bottomLeft), inBox(topRight)}};
}

glm::ivec2 Lettering::MakeRoom(glm::ivec2 size) {
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& one) {
        // A bitmap must fill more than half of the shelf's height: one 30 high goes on a shelf of
        // 40, but not on one of 60.
        return size.y <= one.height && 2 * size.y > one.height && one.used + size.x <= pageSize.x;
    });
    if (shelf == shelves.end()) {
        int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
        if (top + size.y > pageSize.y) {
            ++page;
            shelves.clear();
            top = 0;
        }
        shelf = shelves.insert(shelves.end(), {top, size.y, 0});
    }
    return {std::exchange(shelf->used, shelf->used + size.x), shelf->top};
}

}  // namespace hx
