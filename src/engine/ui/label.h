#pragma once

#include <string>

#include "engine/draw/text.h"
#include "engine/scene/node.h"
#include "engine/ui/graphic.h"

namespace hx {

// A text in its object's rectangle. A rectangle without a width or a height sets the text no limit that way.
class Label : public Graphic {
public:
    Label() = default;
    Label(std::string text, TextStyle style) : text(std::move(text)), style(std::move(style)) {}

    std::string text;
    TextStyle style;
    // The point of the rectangle that the text keeps to.
    Vec2 alignment = Anchor::centre;
    bool wraps = false;
    // A text that is too large shrinks until it fits, but to no less than this share of its size.
    float smallestScale = 0.5f;

    // Before any shrinking.
    Vec2 PreferredSize() const;
    // As it is drawn in the object's rectangle now, shrunk if need be.
    Vec2 DrawnSize() const { return Fitted(object().RectSize()).Measure(); }
    // Of some other line in the same style.
    float WidthOf(std::string line) const;

    void Draw(DrawList& list, const Placement& placement) const override;

private:
    TextBlock Block(float width) const;
    TextBlock Fitted(Vec2 room) const;
};

}  // namespace hx
