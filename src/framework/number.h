#pragma once

#include <vector>

#include "engine/draw/drawable.h"
#include "engine/draw/picture.h"

namespace hx {

struct EzFontInfo {
    char16_t code = 0;
    Picture sprite;
};

// Shows a count, a check mark or an infinity sign in pictures, with one child object for each glyph.
class Number : public Component {
public:
    enum class TextAlign { Left, Middle, Right };

    // The large and the small glyphs of 0 to 9, and then perhaps a check mark.
    std::vector<Picture> numbers, numbers_s;
    EzFontInfo infinityInfo{u'∞', {}};
    EzFontInfo checkInfo{u'✔', {}};
    int value = 0;
    // Images that hang from the top edge of its rectangle, or else sprites in the world.
    bool isUGUI = true;
    bool isSmall = false;
    // In reference pixels.
    float heightWorld = 64;
    float spacing = 0;
    // Of sprites.
    Sorting sorting;
    bool preserveAspect = false;
    Rgba color = white;
    Rgba checkMarkColor{0, 1, 0, 1};
    // Of images.
    TextAlign textAlign = TextAlign::Left;
    // The first glyph goes to the last child, and so covers the second.
    bool reverse = false;
    // Of the glyphs before they were scaled, with their spacings.
    float totalWidth = 0;

    // The check mark wins over the infinity sign. A negative value becomes 0.
    void SetValue(int newValue, bool checkMark = false, bool infinity = false, float delay = 0);
    bool isInfinity() const { return isShowingInfinity; }

    // A counter that steps down late: the first notes where it will end, the second shows one step of the way there.
    void PresetValue(int finalValue, int sub);
    void ReflectValue(int sub, bool autoCheckMark);

    // A glyph without a picture is a white square, and a warning.
    Picture GetFontSprite(char16_t code, bool small) const;
    static float GetWindowWidth(const Object& window) { return window.RectSize().x; }
    // Hands a changed colour or aspect switch on to the glyphs.
    void AdaptOptionValues() const;

private:
    void Redraw(bool checkMark, bool infinity);
    Object& GlyphObject(size_t index);
    void ShowGlyph(Object& glyph, Picture picture, Rgba tint) const;

    bool isShowingInfinity = false;
    int presetValue = 0;
    std::vector<int> subs;
};

}  // namespace hx
