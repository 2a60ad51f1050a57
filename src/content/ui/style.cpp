/*
 * Looks up a hue's colours and picture name in one table, and builds text styles whose outline and
 * shadow grow with the letters.
 */
#include "content/ui/style.h"

namespace hx::ui {
namespace {

struct Shades {
    const char* name;
    uint32_t light, body, shade;
};

// Indexed by the value of Hue, so the rows must keep the enum's order: Hue::Blue is 2 and finds
// the third.
constexpr Shades hues[] = {
    {"red", 0xfb5a62, 0xdc1738, 0x750d2c},    {"green", 0xa8fbbc, 0x38da8e, 0x0a6e52},
    {"blue", 0x74dcff, 0x1f9cfa, 0x12469c},   {"yellow", 0xfff68f, 0xffdb24, 0x9a5604},
    {"purple", 0xb281ff, 0x7339d4, 0x2f1473}, {"orange", 0xffc670, 0xff8a1f, 0x9c3806},
    {"grey", 0xe4e0ec, 0xaaa4bd, 0x625b7a},
};

}  // namespace

Rgba LightOf(Hue hue) { return Rgba::Hex(hues[int(hue)].light); }
Rgba ColorOf(Hue hue) { return Rgba::Hex(hues[int(hue)].body); }
Rgba ShadeOf(Hue hue) { return Rgba::Hex(hues[int(hue)].shade); }
std::string NameOf(Hue hue) { return hues[int(hue)].name; }

TextStyle Body(float size, Rgba color) { return {.size = size, .fill = color}; }

// At size 32 the outline is 4.2 wide and the shadow drops by 1.6, in the same colour.
TextStyle Outlined(float size, Rgba outline) {
    return {.size = size,
            .outline = 1 + size * 0.1f,
            .outlineColor = outline,
            .shadow = {0, -size * 0.05f},
            .shadowColor = outline};
}

TextStyle Golden(float size) {
    TextStyle style = Outlined(size);
    style.fill = Rgba::Hex(0xffffdc);
    style.fillBottom = Rgba::Hex(0xffc21a);
    return style;
}

}  // namespace hx::ui
