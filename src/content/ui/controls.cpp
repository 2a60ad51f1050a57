/*
 * Assembles switches, sliders, fields and scrolling views from pictures, labels and the engine's
 * components. A builder makes the node, adds the parts and hands them to the component, which then
 * works them. Changes come back through onShowValue and onShowUsable, whose handlers move or fade
 * the parts. The scrolling views share one skeleton from MakeScrollView, and the layout added to
 * its content makes it a list or a grid.
 */
#include "content/ui/ui.h"
#include "engine/anim/tween.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "framework/audio_manager.h"

namespace hx::ui {
namespace {

constexpr float thumbRoom = 20;

Toggle& AddToggle(Node node) {
    auto& toggle = node.Add<Toggle>();
    toggle.onClick.Bind(AudioManager::PlayClick);
    return toggle;
}

// Sets the alpha of the control's whole object, so nothing else should animate that alpha: the
// next change of state would overwrite it.
void FadeWhenUnusable(Control& control) {
    control.onShowUsable.Bind([&control](bool isUsable) { control.object().alpha = isUsable ? 1 : 0.5f; });
}

Node LeftText(Node parent, std::string text, float size, Insets margins) {
    return Aligned(Text(parent, std::move(text), Body(size)), Anchor::left).Named("Label").Stretch(margins);
}

Node MakeScrollView(Node node, float margin) {
    auto& view = node.Add<hx::ScrollView>();
    // The right side also leaves room for the thumb. With a margin of 8 the viewport ends 28 from
    // the right edge and 8 from the others.
    const Node viewport = node.Child("Viewport").Stretch({margin, margin + thumbRoom, margin, margin});
    viewport.Add<Clip>();
    view.viewport = viewport;
    // Anchored along the top edge with its pivot there, so that it grows downwards as children are
    // added.
    view.content = viewport.Child("Content").Anchors({0, 1}, {1, 1}).Pivot(Anchor::top);

    // Stretched over the height less both margins, and 14 wide inside the thumb's room: with a
    // margin of 8 it lies between 22 and 8 from the right edge.
    const Node track = Image(node, "scroll_track", {14, -2 * margin}).Anchors({1, 0}, {1, 1}).At({-7 - margin, 0});
    view.verticalThumb = Image(track, "scroll_thumb").Stretch();
    return node;
}

Node Stacked(Node scrollView, float spacing) {
    auto& layout = ContentOf(scrollView).Add<LinearLayout>();
    layout.isVertical = layout.childControlWidth = layout.fitsContent = true;
    layout.spacing = spacing;
    return scrollView;
}

void BuildDropdownList(Node root) {
    root.Size({0, 420}).Add<hx::Image>("input_field");
    Stacked(MakeScrollView(root, 8), 0);
}

void BuildDropdownItem(Node root) {
    root.Size({0, 56}).Add<hx::Button>().onClick.Bind(AudioManager::PlayClick);
    Image(root, "well").Named("Mark").Stretch();
    LeftText(root, "", 24, {12, 8, 0, 0});
}

}  // namespace

Node Switch(Node parent, std::string name, Lit lights) {
    constexpr float travel = 28;
    const bool isInverse = lights == Lit::WhileOff;
    const Node node = parent.Child(std::move(name)).Size({116, 68});
    Image(node, "toggle_off");
    // The parts start in the pose of a toggle that is off. For Lit::WhileOff that means lit, with
    // the knob at the right.
    const Node lit = Image(node, "toggle_on").Alpha(isInverse ? 1 : 0);
    const Node knob = Image(node, "knob").At({isInverse ? travel : -travel, -1});

    Toggle& toggle = AddToggle(node);
    toggle.face = knob;
    FadeWhenUnusable(toggle);
    toggle.onShowValue.Bind([=](bool isOn) {
        // Tells whether to look lit. With Lit::WhileOff a value of true gives false here, so the
        // knob slides to -28 and the light goes out.
        const bool on = isOn != isInverse;
        // Both tweens below belong to the knob, the light's fade too, so this one call ends them
        // both. Without it a quick second tap would leave old and new tweens pulling at the same
        // values.
        KillTweens(*knob);
        TweenTo(*knob, knob->position.x, on ? travel : -travel, 0.12f).WithEase(Ease::OutQuad);
        TweenTo(*knob, lit->alpha, on ? 1.0f : 0.0f, 0.12f);
    });
    return node;
}

Node AsToggle(Node node, Node mark) {
    // The mark is hidden while the handler is being bound, which matches a toggle that starts off.
    AddToggle(node).onShowValue.Bind([mark = mark.Hidden()](bool on) { mark->SetActive(on); });
    return node;
}

Node CheckBox(Node parent, std::string name, std::string text, Vec2 size) {
    const Node node = parent.Child(std::move(name)).Size(size);
    const Node box = Image(node, "checkbox").At(Anchor::left, {26, 0});
    LeftText(node, std::move(text), 26, {62, 0, 0, 0});
    // The toggle sits on the row, so a tap on the text counts as well, while only the box serves
    // as its face.
    auto& toggle = AsToggle(node, Image(box, "checkbox_mark")).Get<Toggle>();
    toggle.face = box;
    FadeWhenUnusable(toggle);
    return node;
}

Node Slider(Node parent, std::string name, float width, float min, float max, bool wholeNumbers) {
    const Node node = parent.Child(std::move(name)).Size({width, 64});
    const Node track = Image(node, "slider_track", {-16, 24}).Named("Track").Anchors({0, 0.5f}, {1, 0.5f});
    // The stretch along which the knob runs, 14 short of the track at both ends. At a width of 260
    // the track is 244 long and this 216. The fill's insets of -14 give the ends back to it.
    const Node way = track.Child("Way").Stretch({14, 14, 0, 0});

    auto& slider = node.Add<hx::Slider>();
    slider.minValue = min;
    slider.maxValue = max;
    slider.wholeNumbers = wholeNumbers;
    slider.fill = Image(way, "slider_fill").Stretch({-14, -14, 0, 0});
    // One knob plays both parts: as the handle it follows the value, and as the face it grows
    // while pressed.
    slider.face = slider.handle = Image(way, "knob").At({0, -1});
    slider.pressedScale = 1.15f;
    FadeWhenUnusable(slider);
    return node;
}

Node Dropdown(Node parent, std::string name, Vec2 size) {
    const Node node = Image(parent, "input_field", size).Named(std::move(name));
    Image(node, "dropdown_arrow").At(Anchor::right, {-28, 0});
    auto& dropdown = node.Add<hx::Dropdown>();
    // The 52 at the right keep a long caption clear of the arrow, whose middle is 28 from that
    // edge.
    dropdown.caption = LeftText(node, "", 24, {16, 52, 0, 0});
    dropdown.listTemplate = {"List", BuildDropdownList};
    dropdown.itemTemplate = {"Item", BuildDropdownItem};
    FadeWhenUnusable(dropdown);
    return node;
}

Node InputField(Node parent, std::string name, Vec2 size) {
    const Node node = Image(parent, "input_field", size).Named(std::move(name));
    const Node line = node.Child("Line").Stretch({16, 16, 4, 4});
    // Cuts off the text, the selection and the caret where they would run out of the field.
    line.Add<Clip>();
    auto& field = node.Add<hx::InputField>();
    // Added before the label so that it lies behind the letters; the caret comes after them and
    // lies in front.
    field.selection =
        Fill(line, paleGold).Named("Selection").At(Anchor::left, {}).Pivot(Anchor::left).Size({0, 32}).Hidden();
    field.label = LeftText(line, "", 26, {});
    // Rules out shrinking, so the letters keep their size however much is typed.
    field.label->smallestScale = 1;
    field.caret = Fill(line, ink).Named("Caret").At(Anchor::left, {}).Pivot(Anchor::left).Size({2, 32}).Hidden();
    FadeWhenUnusable(field);
    return node;
}

Node ScrollView(Node parent, std::string name, Vec2 size) {
    // Even without a margin the thumb keeps its 20, so a view 400 wide has 380 for its content.
    return MakeScrollView(parent.Child(std::move(name)).Size(size), 0);
}

Node ScrollList(Node parent, std::string name, Vec2 size, float spacing) {
    return Stacked(ScrollView(parent, std::move(name), size), spacing);
}

Node ScrollGrid(Node parent, std::string name, Vec2 size, Vec2 cellSize, Vec2 spacing) {
    const Node view = ScrollView(parent, std::move(name), size);
    auto& grid = ContentOf(view).Add<GridLayout>();
    grid.cellSize = cellSize;
    grid.spacing = spacing;
    grid.fitsContent = true;
    return view;
}

}  // namespace hx::ui
