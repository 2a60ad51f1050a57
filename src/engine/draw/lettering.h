#pragma once

#include <unordered_map>
#include <vector>

#include "engine/draw/bitmap.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/text.h"

namespace hx {

// Rasterised texts, packed into shared pages so that they are drawn in one batch.
class Lettering {
public:
    static constexpr glm::ivec2 pageSize{2048, 1024};

    struct Stamp {
        float askedDensity = 0;
        Patch patch;
        // In reference pixels from the top left of the text's measured box, y up.
        Rect area;
    };

    // Pixels that the renderer has yet to copy into a page.
    struct NewStamp {
        int page;
        glm::ivec2 corner;
        Bitmap bitmap;
    };

    // Once texts have spilled onto a further page, all are forgotten, and those still shown are packed afresh.
    void BeginFrame();
    Stamp StampOf(const TextBlock& block, float pixelDensity);

    size_t PageCount() const { return size_t(page) + 1; }
    bool HasNewStamps() const { return !newStamps.empty(); }
    std::vector<NewStamp> TakeNewStamps() { return std::exchange(newStamps, {}); }

private:
    struct Shelf {
        int top;
        int height;
        int used;
    };

    Stamp NewStampOf(const TextBlock& block, float pixelDensity);
    glm::ivec2 MakeRoom(glm::ivec2 size);

    std::unordered_multimap<TextBlock, Stamp, TextBlock::Hash> stamps;
    std::vector<NewStamp> newStamps;
    // The page that is being filled, and the last one that a fresh packing needed.
    int page = 0;
    int lastNeededPage = 0;
    bool isFresh = true;
    std::vector<Shelf> shelves;
};

}  // namespace hx
