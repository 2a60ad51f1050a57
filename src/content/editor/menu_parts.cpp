/*
 * Builds the popup window and the rows that the editor menus are made of. Window returns a
 * scrolling content node, and each Section adds a child to it that grows as rows come in. Every
 * row takes its place from NewRow, so the order of calls is the order from top to bottom.
 */
#include "content/editor/menu_parts.h"

#include "content/ui/ui.h"
#include "editor/help_line.h"
#include "engine/ui/input_field.h"

namespace hx::menu {
namespace {

constexpr float headingHeight = 64;
constexpr float viewWidth = rowWidth + 30;
// Over the popup that opens it.
constexpr int orderInPopupLayer = 50;

// The frame hangs on the view, not on its content, so it stays put while the rows scroll.
Node AddFrame(Node view, const std::string& titleId) {
    const Node frame = ui::Parchment(view, titleId, {viewWidth, 0}).Stretch({-40, -34, -72, -40});
    frame->SetSiblingIndex(0);
    return frame;
}

void AddHelpLine(Node canvas) {
    const Node panel =
        ui::Image(canvas, "panel_dark", {680, 96}).Named("Description").At(Anchor::bottom, {0, 52}).Hidden();
    ui::Wrapped(ui::Text(panel, "", ui::Body(24, ui::cream)), {630, 70});
    panel.Add<HelpLine>();
}

}  // namespace

Node Window(Node root, std::string name, const std::string& titleId, std::function<void()> close) {
    const Node canvas = ui::Screen(root.Child("Canvas"), SortingLayer::Popup, orderInPopupLayer);
    const Node backdrop = ui::Backdrop(canvas);
    const Node view = ui::ScrollList(canvas, std::move(name), {viewWidth, 0}, 14).Hidden();
    ui::ByAspect(view, {.position = {0, 4}, .size = {{viewWidth, 900}}},
                 {.position = {0, 12}, .size = {{viewWidth, 560}}});
    ui::CloseButton(AddFrame(view, titleId)).Get<Button>().onClick.Bind(std::move(close));
    AddHelpLine(canvas);
    // Whoever opens or closes the window need only switch the view; the backdrop follows.
    canvas->Observe([view] { return view->IsActiveSelf(); },
                    [backdrop](bool isShown) { backdrop->SetActive(isShown); });
    return ui::ContentOf(view);
}

Section::Section(Node content, std::string name) : node(content.Child(std::move(name))) {
    const Node heading =
        ui::Image(node, "pill_dark", {rowWidth, 50}).Named("Heading").At(Anchor::top, {0, NewRow(headingHeight)});
    ui::Label(heading, "ui.Section_" + node->name, ui::Body(26, ui::paleGold)).Stretch({20, 20, 0, 2});
}

// Heights are negative, as rows hang from the top. From height 0, the heading gives 32 - 64 = -32,
// and a 64 high row after it 32 - 128 = -96.
float Section::NewRow(float height) {
    // Ends a row that holds only a left half, so that the next half starts on the left again.
    isHalfTaken = false;
    node->size.y += height;
    return rowMiddle = height / 2 - node->size.y;
}

Node Section::Row(Node control) {
    return control.At(Anchor::top, {(rowWidth - control->size.x) / 2, NewRow(std::max(rowHeight, control->size.y))});
}

// A left half opens a row, and a right half reuses rowMiddle. Only the left one's height counts,
// so a taller right one would not enlarge the row.
Node Section::Half(Node control) {
    const bool isRight = isHalfTaken;
    if (!isRight) NewRow(std::max(rowHeight, control->size.y));
    isHalfTaken = !isRight;
    return control.At(Anchor::top, {(isRight ? 1 : -1) * rowWidth / 4, rowMiddle});
}

Node Section::Captioned(Node control, const std::string& textId) {
    const Node caption = ui::Aligned(ui::Label(Row(control), textId, ui::Body(25)), Anchor::left).Named("Caption");
    // The control ends at the row's right edge, so this offset lies 6 in from the row's left edge.
    caption.Size({rowWidth - control->size.x - 16, rowHeight}).At(Anchor::right, {6 - rowWidth, 0});
    return control;
}

Node Section::Slider(std::string name, int min, int max) {
    return Captioned(ui::Slider(node, std::move(name), controlSize.x, float(min), float(max), true), "");
}

Node NumberField(Node parent, std::string name, Vec2 size) {
    const Node node = ui::InputField(parent, std::move(name), size);
    auto& field = node.Get<InputField>();
    field.isNumeric = true;
    field.characterLimit = 8;
    return node;
}

}  // namespace hx::menu
