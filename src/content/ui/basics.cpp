/*
 * Builds the plain parts that the other builders are made of: pictures, texts, numbers and lines
 * of children. Most functions add a child to the given node, put a component on it and return it.
 * Aligned, Wrapped and BlockTouches instead change the node that they are handed and return that,
 * so calls can be nested or chained. A Paragraph, for one, is a Text that Label names and
 * translates and Wrapped then boxes.
 */
#include "content/ui/ui.h"
#include "data/locale_text_inject.h"
#include "engine/core/local.h"
#include "framework/number.h"

namespace hx::ui {
namespace {

struct DigitSet {
    explicit DigitSet(const std::string& prefix) : infinity(prefix + "infinity") {
        for (int digit = 0; digit < 10; ++digit) glyphs.emplace_back(prefix + std::to_string(digit));
        glyphs.emplace_back(prefix + "check");
    }

    // Indexes 0 to 9 hold the digits of the same value, and the check mark follows at index 10.
    std::vector<Picture> glyphs;
    Picture infinity;
};

// Every score pop-up needs a set, so they are looked up once.
struct DigitSets {
    // In the order of Digits, since Number casts that to an index: Digits::Brown is 2 and finds
    // "digit_brown_".
    DigitSet sets[3]{DigitSet("digit_gold_"), DigitSet("digit_white_"), DigitSet("digit_brown_")};
};

Node Line(Node parent, std::string name, float spacing, bool isVertical) {
    const Node line = parent.Child(std::move(name));
    auto& layout = line.Add<LinearLayout>();
    layout.isVertical = isVertical;
    layout.spacing = spacing;
    layout.fitsContent = true;
    return line;
}

}  // namespace

std::string NameAfter(const std::string& textId, const char* otherwise) {
    // Without a dot or underscore the search gives npos, and npos + 1 wraps round to 0, so the
    // whole id becomes the name.
    return textId.empty() ? otherwise : textId.substr(textId.find_last_of("._") + 1);
}

Node Image(Node parent, Picture picture) { return Image(parent, picture, picture.size()); }

Node Image(Node parent, Picture picture, Vec2 size) {
    const Node node = parent.Child(picture ? picture.name() : "Image").Size(size);
    node.Add<hx::Image>(picture);
    return node;
}

Node Icon(Node parent, Picture picture, float size) {
    const Node icon = Image(parent, picture, Vec2{size});
    icon.Get<hx::Image>().preserveAspect = true;
    return icon;
}

Node Fill(Node parent, Rgba color) {
    const Node node = parent.Child("Fill").Stretch();
    node.Add<hx::Image>().color = color;
    return node;
}

Node BlockTouches(Node node) {
    node.Add<TouchArea>();
    return node;
}

Node Text(Node parent, std::string text, const TextStyle& style) {
    const Node node = parent.Child("Text");
    node.Add<hx::Label>(std::move(text), style);
    return node;
}

// A text that is missing from the tables shows as its id.
Node Label(Node parent, const std::string& textId, const TextStyle& style) {
    const Node label = Text(parent, textId, style).Named(NameAfter(textId, "Label"));
    if (!textId.empty()) label.Add<LocaleTextInject>(LocaleTextID(textId));
    return label;
}

Node Paragraph(Node parent, const std::string& textId, Vec2 box, const TextStyle& style) {
    return Wrapped(Label(parent, textId, style), box);
}

Node Aligned(Node label, Vec2 alignment) {
    label.Get<hx::Label>().alignment = alignment;
    return label.Pivot(alignment);
}

Node Wrapped(Node label, Vec2 box) {
    label.Get<hx::Label>().wraps = true;
    // Only a height of 0 adds the fitter; a box of {460, 160} stays 160 high.
    if (box.y == 0) label.Add<TextFitter>(false, true);
    return label.Size(box);
}

// The spacing is negative, so that neighbours close up by a share of the height: at 50 high, gold
// digits by 5.5 and brown ones by 3.
Node Number(Node parent, Digits digits, float height, TextAlign alignment) {
    const Node node = parent.Child("Number").Size({0, height});
    const DigitSet& set = Local<DigitSets>().sets[int(digits)];
    auto& number = node.Add<hx::Number>();
    number.numbers = set.glyphs;
    number.infinityInfo.sprite = set.infinity;
    number.heightWorld = height;
    // The pictures have margins for their outlines.
    number.spacing = height * (digits == Digits::Brown ? -0.06f : -0.11f);
    number.checkMarkColor = white;
    // The cast goes by value, so both enums must list their alignments in the same order.
    number.textAlign = hx::Number::TextAlign(alignment);
    return node;
}

Node Row(Node parent, float spacing) { return Line(parent, "Row", spacing, false); }

Node Column(Node parent, float spacing) { return Line(parent, "Column", spacing, true); }

}  // namespace hx::ui
