#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"

namespace hx {

struct Bitmap;

enum class TextAlign { Left, Centre, Right };

// Lengths are reference pixels. The outline and the shadow lie outside the measured size.
struct TextStyle {
    float size = 28;
    bool isBold = true;
    Rgba fill = white;
    // Each line shades from `fill` at its top to this at its foot.
    std::optional<Rgba> fillBottom;
    float outline = 0;
    Rgba outlineColor = Rgba::Hex(0x43213f);
    // A copy of the outlined letters this far away, behind them; y is up.
    Vec2 shadow{};
    Rgba shadowColor = Rgba::Hex(0x43213f, 0.6f);
    // The height of a line as a multiple of the size, the same in every script.
    float lineHeight = 1.25f;

    bool operator==(const TextStyle&) const = default;
};

// A text with all that decides how it looks.
struct TextBlock {
    std::string text;
    TextStyle style;
    TextAlign align = TextAlign::Centre;
    // Longer lines are broken. Zero breaks at line feeds only.
    float wrapWidth = 0;

    bool operator==(const TextBlock&) const = default;
    struct Hash {
        size_t operator()(const TextBlock& block) const;
    };

    // The widest line and the height of all lines. It needs no window, and answers from a cache.
    Vec2 Measure() const;
    // The same text at the largest size, from its own down to `smallest`, at which it fits the box.
    TextBlock ShrunkToFit(Vec2 box, float smallest) const;
    // How far the drawn letters may reach beyond the measured size.
    float Margin() const;
    // Draws it with the top left of its measured box at `corner` of the bitmap.
    void Rasterise(Bitmap& bitmap, Vec2 corner, float pixelDensity) const;
};

}  // namespace hx
