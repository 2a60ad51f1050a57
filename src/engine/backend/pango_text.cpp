#include <pango/pangocairo.h>

#include <memory>
#include <unordered_map>
#include <utility>

#include "engine/draw/bitmap.h"
#include "engine/draw/text.h"

namespace hx {
namespace {

template <class T>
using GObjectPtr = std::unique_ptr<T, decltype(&g_object_unref)>;

// Nothing is fitted to the pixel grid, so a text breaks in the same places at every size of the window.
PangoContext* Context() {
    static PangoContext* const context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(made, false);
        pango_context_set_language(made, pango_language_from_string("en"));
        return made;
    }();
    return context;
}

// Valid UTF-8 in which the full-width Latin letters, which neither font has, are plain ones.
std::string Legible(const std::string& text) {
    g_autofree char* valid = g_utf8_make_valid(text.data(), std::ssize(text));
    std::string legible;
    for (const char* at = valid; *at; at = g_utf8_next_char(at)) {
        const gunichar letter = g_utf8_get_char(at);
        if ((letter >= U'Ａ' && letter <= U'Ｚ') || (letter >= U'ａ' && letter <= U'ｚ')) {
            legible += char(letter - U'Ａ' + 'A');
        } else {
            legible.append(at, g_utf8_next_char(at) - at);
        }
    }
    return legible;
}

bool IsHiragana(gunichar letter) { return g_unichar_get_script(letter) == G_UNICODE_SCRIPT_HIRAGANA; }

// A clause's last letter or two would look lost on a line of their own.
bool EndsClauseSoon(const char* at) {
    for (int letters = 0; letters <= 2 && *at; ++letters, at = g_utf8_next_char(at)) {
        if (g_unichar_ispunct(g_utf8_get_char(at))) return true;
    }
    return false;
}

// A Japanese phrase is a word with the hiragana and the punctuation that follow it. お and ご belong to the next word.
bool StartsPhrase(const char* at) {
    const gunichar before = g_utf8_get_char(g_utf8_prev_char(at)), letter = g_utf8_get_char(at);
    if (g_unichar_isspace(before) || g_unichar_isspace(letter)) return true;
    if (!g_unichar_isalnum(letter) || letter == U'ー') return false;
    if (g_unichar_ispunct(before)) return g_unichar_iswide_cjk(before);
    if (EndsClauseSoon(at)) return false;
    return before == U'を' || (IsHiragana(before) && !IsHiragana(letter) && before != U'お' && before != U'ご');
}

// Japanese has no spaces, and Pango would break it between any two letters. A very long phrase may still be broken.
void KeepPhrasesWhole(PangoLayout* layout) {
    constexpr int longestPhrase = 16;
    const char* text = pango_layout_get_text(layout);
    PangoAttrList* attributes = pango_attr_list_new();
    for (const char *start = text, *end = text; *start; start = end) {
        int wideLetters = 0;
        do {
            wideLetters += g_unichar_iswide(g_utf8_get_char(end));
            end = g_utf8_next_char(end);
        } while (*end && !StartsPhrase(end));
        if (wideLetters == 0 || wideLetters > longestPhrase) continue;
        PangoAttribute* whole = pango_attr_allow_breaks_new(false);
        whole->start_index = guint(start - text);
        whole->end_index = guint(end - text);
        pango_attr_list_insert(attributes, whole);
    }
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
}

// A text broken into lines. The lines are placed here, since Pango would give each font a line height of its own.
class Lines {
public:
    explicit Lines(const TextBlock& block) : block(block) {
        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_family_static(font, "Quicksand,M PLUS 1");
        pango_font_description_set_weight(font, block.style.isBold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_MEDIUM);
        pango_font_description_set_absolute_size(font, std::max(block.style.size, 1.0f) * PANGO_SCALE);
        pango_layout_set_font_description(layout.get(), font);
        pango_font_description_free(font);

        pango_layout_set_text(layout.get(), Legible(block.text).c_str(), -1);
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        if (block.wrapWidth > 0) {
            KeepPhrasesWhole(layout.get());
            WrapAt(block.wrapWidth);
            if (block.align == TextAlign::Centre && Count() > 1) Balance();
        }
        width = Widest();
    }

    int Count() const { return pango_layout_get_line_count(layout.get()); }
    Vec2 Size() const { return {width, float(Count()) * Pitch()}; }

    // Capitals stand in the middle of their line.
    float Baseline(int line) const { return (float(line) + 0.5f) * Pitch() + block.style.size * 0.35f; }

    void Trace(cairo_t* painter, int line, Vec2 offset = {}) const {
        const float share = float(block.align) / 2;
        cairo_move_to(painter, offset.x + (width - Width(line)) * share, offset.y + Baseline(line));
        pango_cairo_layout_line_path(painter, Line(line));
    }

private:
    PangoLayoutLine* Line(int line) const { return pango_layout_get_line_readonly(layout.get(), line); }
    float Pitch() const { return block.style.size * block.style.lineHeight; }

    void WrapAt(float limit) { pango_layout_set_width(layout.get(), pango_units_from_double(limit)); }

    // Narrows the text for as long as it needs no further line, so that no word is left alone on the last one.
    void Balance() {
        const int count = Count();
        float best = block.wrapWidth;
        float limit = std::min(Widest(), best) - 1;
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD);
        for (WrapAt(limit); limit > 0 && Count() == count && Widest() <= limit; WrapAt(limit)) {
            best = std::exchange(limit, Widest() - 1);
        }
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        WrapAt(best);
    }

    float Widest() const {
        float widest = 0;
        for (int line = 0; line < Count(); ++line) widest = std::max(widest, Width(line));
        return widest;
    }

    float Width(int line) const {
        PangoRectangle extent;
        pango_layout_line_get_extents(Line(line), nullptr, &extent);
        return float(pango_units_to_double(extent.width));
    }

    const TextBlock& block;
    GObjectPtr<PangoLayout> layout{pango_layout_new(Context()), g_object_unref};
    float width = 0;
};

// The letters grown by the outline. Where fill and stroke overlap, a translucent colour must not add up.
void PaintSilhouette(cairo_t* painter, const Lines& lines, float outline, Vec2 offset, Rgba color) {
    cairo_push_group(painter);
    cairo_set_source_rgb(painter, color.r, color.g, color.b);
    for (int line = 0; line < lines.Count(); ++line) lines.Trace(painter, line, offset);
    cairo_fill_preserve(painter);
    cairo_set_line_width(painter, 2 * outline);
    cairo_set_line_join(painter, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(painter);
    cairo_pop_group_to_source(painter);
    cairo_paint_with_alpha(painter, color.a);
}

void PaintFill(cairo_t* painter, const Lines& lines, const TextStyle& style) {
    for (int line = 0; line < lines.Count(); ++line) {
        const float foot = lines.Baseline(line);
        cairo_pattern_t* shade = cairo_pattern_create_linear(0, foot - style.size * 0.7f, 0, foot);
        for (const auto& [at, color] : {std::pair{0, style.fill}, {1, style.fillBottom.value_or(style.fill)}}) {
            cairo_pattern_add_color_stop_rgba(shade, at, color.r, color.g, color.b, color.a);
        }
        cairo_set_source(painter, shade);
        cairo_pattern_destroy(shade);
        lines.Trace(painter, line);
        cairo_fill(painter);
    }
}

}  // namespace

Vec2 TextBlock::Measure() const {
    constexpr size_t mostRemembered = 2048;
    static std::unordered_map<TextBlock, Vec2, Hash> sizes;
    if (const auto found = sizes.find(*this); found != sizes.end()) return found->second;
    if (sizes.size() >= mostRemembered) sizes.clear();
    return sizes[*this] = Lines(*this).Size();
}

void TextBlock::Rasterise(Bitmap& bitmap, Vec2 corner, float pixelDensity) const {
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.size.x, bitmap.size.y, bitmap.BytesPerRow());
    cairo_t* painter = cairo_create(surface);
    cairo_translate(painter, corner.x, corner.y);
    cairo_scale(painter, pixelDensity, pixelDensity);

    const Lines lines(*this);
    if (style.shadow != Vec2{})
        PaintSilhouette(painter, lines, style.outline, style.shadow * Vec2{1, -1}, style.shadowColor);
    if (style.outline > 0) PaintSilhouette(painter, lines, style.outline, {}, style.outlineColor);
    PaintFill(painter, lines, style);

    cairo_destroy(painter);
    cairo_surface_destroy(surface);
}

}  // namespace hx
