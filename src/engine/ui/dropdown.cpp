/*
 * Runs the list of a dropdown. Open builds a child with its own canvas, an oversized blocker
 * button and one item for each option, and Close destroys it all. Picking an item closes the list
 * and then sets the value. The reference to the list also tells whether it is open.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace hx {
namespace {

constexpr int listOrder = 30000;
constexpr Vec2 beyondAnyScreen{20000, 20000};

// Starts at the object itself and climbs past groups that merely inherit their layer.
int LayerOf(const Object& object) {
    for (const Object* at = &object; at; at = at->parent()) {
        const auto* group = at->Peek<SortingGroup>();
        if (group && group->sorting.layer != Sorting::inherit) return group->sorting.layer;
    }
    return 0;
}

// The list is no longer than its items, and opens upwards when the screen ends below it.
void FitOnScreen(ScrollView& view) {
    Object& list = view.object();
    // The items were only just added, so the rectangles read below need a layout pass first.
    Layout::UpdateAll();
    // With a viewport 400 high and content of 250, the list gives up 150. Longer content leaves it
    // as it is and scrolls.
    list.size.y -= std::max(view.viewport->RectSize().y - view.content->RectSize().y, 0.0f);
    if (Camera::Main() && list.WorldBounds().min.y < Camera::Main()->WorldRect().min.y) {
        Node(list).Anchors({0, 1}, {1, 1}).Pivot(Anchor::bottom);
    }
}

}  // namespace

void Dropdown::OnClick(const PointerEvent&) {
    if (IsInteractable()) Open();
}

void Dropdown::Open() {
    if (list) return;
    Ref<ScrollView> view;
    Scene::Current().Build([&] {
        const Node root = Node(object()).Child("Dropdown List").Stretch();
        list = root;
        root.Add<Canvas>(Sorting{LayerOf(object()), listOrder}).escapesClip = true;
        // A view that scrolls nowhere keeps drags and the wheel from whatever the dropdown lies in.
        root.Add<ScrollView>();
        root.Child("Blocker").Size(beyondAnyScreen).Add<Button>().onClick.Bind([this] { Close(); });

        view = Spawn<ScrollView>(listTemplate, &*root);
        Node(view->object()).Anchors({0, 0}, {1, 0}).Pivot(Anchor::top);
        for (int i = 0; i < int(options.size()); ++i) AddItem(*view->content, i);
    });
    FitOnScreen(*view);
    // The first option gives 1 and the last 0; index 1 of five gives 0.75. The inner maximum
    // avoids a division by zero when there are fewer than two options.
    view->verticalNormalizedPosition(1 - float(chosen) / float(std::max(int(options.size()) - 1, 1)));
}

void Dropdown::AddItem(Object& content, int index) {
    Object& item = Spawn(itemTemplate, &content);
    item.name = "Item " + std::to_string(index);
    item.GetBelow<Label>()->text = options[index];
    if (const auto mark = item.Find("Mark")) mark->SetActive(index == chosen);
    item.Get<Button>()->onClick.Bind([this, index] {
        Close();
        value(index);
    });
}

void Dropdown::Close() {
    // The reference is cleared before the destruction starts, so a further Close finds nothing to
    // do.
    if (list) std::exchange(list, nullptr)->Destroy();
}

void Dropdown::Set(int index, bool reports) {
    // With three options, 7 becomes 2. Without options the upper bound stays 0, so the choice is
    // never negative.
    index = std::clamp(index, 0, std::max(int(options.size()) - 1, 0));
    if (std::exchange(chosen, index) != index && reports) onValueChanged(index);
}

void Dropdown::OnFrameEnd() {
    Control::OnFrameEnd();
    // The options can be replaced by a shorter set after the choice was made, and then the caption
    // goes blank.
    if (caption) caption->text = chosen < int(options.size()) ? std::string_view(options[chosen]) : "";
}

}  // namespace hx
