/*
 * Measures a text and draws it in its object's rectangle. Block makes a text block from the
 * label's fields and Fitted shrinks it to the room. Draw and DrawnSize both go through Fitted and
 * so agree, while PreferredSize leaves it out.
 */
#include "engine/ui/label.h"

#include "engine/draw/draw_list.h"

namespace hx {

TextBlock Label::Block(float width) const {
    TextAlign align = TextAlign::Centre;
    if (alignment.x < 0.5f) align = TextAlign::Left;
    if (alignment.x > 0.5f) align = TextAlign::Right;
    return {text, style, align, wraps ? std::max(std::round(width), 0.0f) : 0};
}

Vec2 Label::PreferredSize() const { return Block(object().RectSize().x).Measure(); }

float Label::WidthOf(std::string line) const {
    return line.empty() ? 0 : TextBlock{std::move(line), style}.Measure().x;
}

TextBlock Label::Fitted(Vec2 room) const {
    constexpr float noLimit = 1e6f;
    // The spare unit covers the rounding in Block: a width of 100.6 wraps at 101, which is still
    // within 101.6.
    const Vec2 limit{room.x > 0 ? room.x + 1 : noLimit, room.y > 0 ? room.y + 1 : noLimit};
    return Block(room.x).ShrunkToFit(limit, style.size * smallestScale);
}

void Label::Draw(DrawList& list, const Placement& placement) const {
    if (text.empty()) return;
    const Vec2 room = placement.rect.Size();
    const TextBlock block = Fitted(room);
    const Vec2 size = block.Measure();
    // With y growing upwards, a text 20 high centred in a room of 100 starts at 40, and its top
    // lies at 60.
    const Vec2 topLeft = placement.rect.min + (room - size) * alignment + Vec2{0, size.y};
    list.Text(block, placement.toWorld, topLeft, Paint::Of(*this, placement));
}

}  // namespace hx
