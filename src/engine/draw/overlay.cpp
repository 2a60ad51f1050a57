/*
 * Gathers diagnostic texts and strokes during a frame and puts them into the draw list when Draw
 * is called. Each function reaches the marks through OfThisFrame, which starts an empty set at its
 * first use in a new frame, so nobody has to clear them. Boxes and circles are kept as strokes,
 * like lines.
 */
#include "engine/draw/overlay.h"

#include <vector>

#include "engine/core/local.h"
#include "engine/core/time.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/text.h"

namespace hx::Overlay {
namespace {

struct Marks {
    struct Writing {
        Rect area;
        std::string text;
        TextStyle style;
    };
    struct Stroke {
        std::vector<Vec2> points;
        Rgba color;
    };

    int frame = 0;
    std::vector<Writing> writings;
    std::vector<Stroke> strokes;

    static Marks& OfThisFrame() {
        auto& marks = Local<Marks>();
        if (marks.frame != Time::Frame()) marks = {Time::Frame()};
        return marks;
    }
};

}  // namespace

void Text(const Rect& area, std::string text, const TextStyle& style) {
    Marks::OfThisFrame().writings.push_back({area, std::move(text), style});
}

void Line(Vec2 from, Vec2 to, Rgba color) { Marks::OfThisFrame().strokes.push_back({{from, to}, color}); }

void Box(const Rect& box, Rgba color) {
    Marks::OfThisFrame().strokes.push_back(
        {{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}, box.min}, color});
}

void Circle(Vec2 centre, float radius, Rgba color) {
    std::vector<Vec2> points;
    // Both 0 and 360 degrees are included, so the 25 points close the ring.
    for (int degrees = 0; degrees <= 360; degrees += 15) points.push_back(centre + Direction(float(degrees)) * radius);
    Marks::OfThisFrame().strokes.push_back({std::move(points), color});
}

void Draw(DrawList& list, const Affine& worldToScreen) {
    const Marks& marks = Marks::OfThisFrame();
    // In world units, so that the line comes out 2 pixels wide: at 100 pixels a unit this is 0.02.
    const float width = 2 / worldToScreen.Scale();
    for (const auto& [points, color] : marks.strokes)
        list.Line(Picture::White(), worldToScreen, points, width, width, {color});

    for (const auto& [area, text, style] : marks.writings) {
        list.Text({text, style, TextAlign::Left, area.Size().x}, {}, {area.min.x, area.max.y}, {});
    }
}

}  // namespace hx::Overlay
