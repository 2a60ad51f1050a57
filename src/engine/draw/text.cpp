#include "engine/draw/text.h"

namespace hx {

size_t TextBlock::Hash::operator()(const TextBlock& block) const {
    return std::hash<std::string>{}(block.text) * 31 + std::hash<float>{}(block.style.size + block.wrapWidth);
}

TextBlock TextBlock::ShrunkToFit(Vec2 box, float smallest) const {
    TextBlock block = *this;
    // Steps of a twentieth are too fine to see, and few enough to try in turn.
    while (block.style.size > std::max(smallest, 1.0f)) {
        const Vec2 excess = block.Measure() - box;
        if (std::max(excess.x, excess.y) < 0.5f) break;
        block.style.size = std::max(smallest, block.style.size * 0.95f);
    }
    block.style.outline *= style.size > 0 ? block.style.size / style.size : 1;
    return block;
}

float TextBlock::Margin() const {
    const float overhang = style.size * std::max(0.1f, 0.7f - style.lineHeight / 2);
    return overhang + style.outline + std::max(std::abs(style.shadow.x), std::abs(style.shadow.y));
}

}  // namespace hx
