/*
 * Lays out a number, or a single mark in its place, as a row of child objects. SetValue stores the
 * value and reaches Redraw at once or after a delay. Redraw chooses the characters, fetches a
 * picture for each, places a child for it and hides the children left over. ReflectValue works out
 * the next number of a stepwise count and shows it through SetValue.
 */
#include "framework/number.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/ui/image.h"

namespace hx {
namespace {

constexpr size_t checkMarkIndex = 10;

template <class T>
T& GetOrAdd(Object& object) {
    T* found = object.Peek<T>();
    return found ? *found : object.Add<T>();
}

// Encodes one UTF-16 unit for the log: U+221E becomes the three bytes e2 88 9e.
std::string Utf8Of(char16_t code) {
    if (code < 0x80) return {char(code)};
    if (code < 0x800) return {char(0xc0 | code >> 6), char(0x80 | (code & 63))};
    return {char(0xe0 | code >> 12), char(0x80 | (code >> 6 & 63)), char(0x80 | (code & 63))};
}

}  // namespace

void Number::SetValue(int newValue, bool checkMark, bool infinity, float delay) {
    value = newValue;
    if (delay > 0 && object().IsActiveSelf()) {
        // The flags are captured now, but Redraw reads the value when it runs, so a later SetValue
        // changes the number that this call draws.
        After(delay, [=, this] { Redraw(checkMark, infinity); });
    } else {
        Redraw(checkMark, infinity);
    }
}

void Number::PresetValue(int finalValue, int sub) {
    presetValue = finalValue;
    subs.push_back(sub);
}

void Number::ReflectValue(int sub, bool autoCheckMark) {
    // Removes one entry only, so two steps of equal size take two calls.
    if (const auto pending = std::ranges::find(subs, sub); pending != subs.end()) subs.erase(pending);
    // The preset is a floor: with value 5 and preset 2, a step of 2 shows 3, and another step of 2
    // shows 2 and not 1.
    const int shown = std::max(value - sub, presetValue);
    SetValue(shown, autoCheckMark && shown <= 0);
}

Picture Number::GetFontSprite(char16_t code, bool small) const {
    const std::vector<Picture>& glyphs = small ? numbers_s : numbers;
    // An index past the end gives an empty picture, as when a list holds just the ten digits and
    // the check mark is asked for.
    const auto at = [&](size_t index) { return index < glyphs.size() ? glyphs[index] : Picture{}; };

    Picture picture;
    if (code >= u'0' && code <= u'9') {
        picture = at(code - u'0');
    } else if (code == checkInfo.code) {
        picture = !small && checkInfo.sprite ? checkInfo.sprite : at(checkMarkIndex);
    } else if (code == infinityInfo.code) {
        picture = infinityInfo.sprite;
    }
    if (!picture) Log::Warning("{0} is no texture", Utf8Of(code));
    return picture ? picture : Picture::White();
}

void Number::AdaptOptionValues() const {
    for (const Object* glyph : object().children()) {
        if (auto* drawable = glyph->Peek<Drawable>()) drawable->color = color;
        if (auto* image = glyph->Peek<Image>()) image->preserveAspect = preserveAspect;
    }
}

void Number::Redraw(bool checkMark, bool infinity) {
    value = std::max(value, 0);
    isShowingInfinity = infinity;
    const std::string digits = std::to_string(value);
    std::u16string codes(digits.begin(), digits.end());
    if (checkMark || infinity) codes = checkMark ? checkInfo.code : infinityInfo.code;

    const size_t count = codes.size();
    // The digit 0 sets one scale for the whole row: if it is 32 high and heightWorld is 64, each
    // glyph is doubled.
    const float scale = heightWorld / GetFontSprite(u'0', isSmall).size().y;
    const float unit = isUGUI ? 1 : pixelsPerUnit;
    float right = 0;
    totalWidth = 0;
    for (size_t i = 0; i < count; ++i) {
        Object& glyph = GlyphObject(reverse ? count - 1 - i : i);
        const Picture picture = GetFontSprite(codes[i], isSmall);
        const float width = picture.size().x / unit;
        const float gap = i > 0 ? spacing : 0;
        // Images start at the left edge; the first sprite is centred on the object.
        if (i == 0 && !isUGUI) right = -width * scale / 2;
        // The spacing is added unscaled. Images 20 and 10 wide at scale 2 with spacing 4 put the
        // right edge at 40 and then at 64, while totalWidth becomes 34.
        right += gap + width * scale;
        totalWidth += gap + width;

        glyph.position = {right - width * scale / 2, -heightWorld / 2};
        glyph.scale = Vec2(scale);
        ShowGlyph(glyph, picture, checkMark ? checkMarkColor : color);
    }

    // The enum's 0, 1 or 2 multiplies half of the free width: a row of 64 in a window of 100 moves
    // by 0, 18 or 36.
    const float offset = isUGUI ? (GetWindowWidth(object()) - right) * 0.5f * float(textAlign) : 0;
    size_t index = 0;
    for (Object* glyph : object().children()) {
        // Surplus children are hidden and kept, so going from 100 to 99 leaves a third child for
        // the next longer number.
        glyph->SetActive(index++ < count);
        if (glyph->IsActiveSelf()) glyph->position.x += offset;
    }
}

Object& Number::GlyphObject(size_t index) {
    while (object().children().size() <= index) object().AddChild("num");
    return *object().children()[index];
}

void Number::ShowGlyph(Object& glyph, Picture picture, Rgba tint) const {
    if (isUGUI) {
        auto& image = GetOrAdd<Image>(glyph);
        glyph.anchorMin = glyph.anchorMax = {0, 1};
        image.sprite = picture;
        image.color = tint;
        image.isTouchTarget = false;
        image.preserveAspect = preserveAspect;
        image.SetNativeSize();
    } else {
        auto& sprite = GetOrAdd<SpriteRenderer>(glyph);
        // Redraw has just set y in reference pixels, while the glyph widths in x were already
        // divided there.
        glyph.position.y /= pixelsPerUnit;
        sprite.sprite = picture;
        sprite.color = tint;
        sprite.sorting = sorting;
    }
}

}  // namespace hx
