/*
 * Shrinks a bitmap to half its size by averaging each block of two by two pixels.
 */
#include "engine/draw/bitmap.h"

namespace hx {

Bitmap Bitmap::Halved() const {
    constexpr uint32_t evenly = 128;
    // Odd sizes round down, dropping the last column or row: 5 by 3 becomes 2 by 1.
    Bitmap half(size / 2);
    uint32_t* target = half.pixels.data();
    for (int y = 0; y < half.size.y; ++y) {
        const uint32_t* upper = &pixels[size_t(2 * y) * size_t(size.x)];
        const uint32_t* lower = upper + size.x;
        for (int x = 0; x < 2 * half.size.x; x += 2) {
            *target++ = Mix(Mix(upper[x], upper[x + 1], evenly), Mix(lower[x], lower[x + 1], evenly), evenly);
        }
    }
    return half;
}

}  // namespace hx
