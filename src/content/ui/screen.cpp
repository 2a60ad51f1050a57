/*
 * Makes canvases and records how elements stand in each of the four screen shapes. Screen puts an
 * AspectLayouter on the root; ByAspect, ShrinkToScreen and TurnInLandscape look for it above their
 * element, pose the element shape by shape and store each pose in the layouter's data under the
 * element's guid. An element must therefore already hang below its Screen when they are called.
 */
#include "content/ui/screen.h"

#include <array>

#include "engine/core/format.h"
#include "engine/core/local.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "framework/aspect_layouter.h"

namespace hx::ui {
namespace {

struct BaseShape {
    AspectType type;
    Vec2 leastRoom;
    bool isLandscape;
};

// ByAspect lists its places in this same order, so a change here needs the same change there.
constexpr std::array<BaseShape, 4> shapes{{{AspectType::iPhoneXP, {720, 1232}, false},
                                           {AspectType::ATabP, {700, 1200}, false},
                                           {AspectType::iPadL, {920, 960}, true},
                                           {AspectType::iPhoneL, {1200, 828}, true}}};

struct ElementCount {
    int value = 0;
};

// Gives an element one guid for all its records, however many functions record it. A new one is
// made from a rising count: the seventh ends in 000000000007.
SerializableGuid GuidOf(Node element) {
    if (const auto known = element->Get<AspectElement>()) return known->guid;
    const int serial = ++Local<ElementCount>().value;
    return element.Add<AspectElement>().guid = SerializableGuid(Format("00000000-0000-0000-0000-{0:D12}", serial));
}

// Poses the element for each shape in turn, to have it recorded. The first is the one that stays until the layouter
// has started.
template <class Record>
Node RecordLayouts(Node element, const Record& record) {
    const Ref<AspectLayouter> layouter = element->GetAbove<AspectLayouter>();
    // The test comes before the decrement, so the body sees 3, 2, 1 and 0, and the unsigned index
    // is never used after it wraps.
    for (size_t i = shapes.size(); i-- > 0;) record(i, layouter->DataFor(shapes[i].type), GuidOf(element));
    return element;
}

}  // namespace

Node Screen(Node root, int layer, int order) {
    root.Add<Canvas>(Sorting{layer, order});
    root.Add<CanvasScaler>();
    root.Add<AspectLayouter>();
    return root;
}

Node InWorld(Node root, int layer, int order) {
    root.Add<Canvas>(Sorting{layer, order}, Canvas::Space::World);
    return root;
}

Node ByAspect(Node element, const Place& phone, const Place& tablet, const Place& wideTablet, const Place& widePhone) {
    const std::array places{phone, tablet, wideTablet, widePhone};
    return RecordLayouts(
        element, [&, size = element->size](size_t shape, AspectData& data, const SerializableGuid& guid) {
            const Place& place = places[shape];
            // The fallback is the size from before the first pose. Reading it from the element
            // here would pass one shape's own size on to the next.
            element.At(place.anchor, place.position).Scale(place.scale).Size(place.size.value_or(size));
            data.RectTransforms.emplace_back(guid, *element);
        });
}

Node ByAspect(Node element, const Place& portrait, const Place& landscape) {
    return ByAspect(element, portrait, portrait, landscape, landscape);
}

Node ShrinkToScreen(Node element, Vec2 needed) {
    return RecordLayouts(element, [&](size_t shape, AspectData& data, const SerializableGuid& guid) {
        // The tighter side decides, and nothing is enlarged: {800, 600} on a phone gives 0.9 and
        // 2.05, so 0.9. The lower bound of 1 avoids a division by zero.
        const Vec2 share = shapes[shape].leastRoom / glm::max(needed, 1.0f);
        data.RectTransforms.emplace_back(guid, *element.Scale(std::min({share.x, share.y, 1.0f})));
    });
}

Node TurnInLandscape(Node group) {
    auto& layout = group.Get<LinearLayout>();
    return RecordLayouts(
        group, [&, isColumn = layout.isVertical](size_t shape, AspectData& data, const SerializableGuid& guid) {
            // Compares with the direction taken before the first pose, as the layout's own flag
            // changes on each pass. A Row gives true in landscape and false in portrait.
            layout.isVertical = isColumn != shapes[shape].isLandscape;
            data.LayoutGroups.emplace_back(guid, layout);
        });
}

}  // namespace hx::ui
