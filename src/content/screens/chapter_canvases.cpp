/*
 * Registers one canvas template for each chapter in a table, and builds in it a scrolling map and
 * the backdrop of play. BuildMapScenery yields the road, along which BuildMap places a marker per
 * stage and dots between neighbouring ones. The stage buttons come from a template held by
 * ChapterCanvas. Two small components change how things look: Footsteps draws separate pictures
 * instead of a line, and Glide smooths the map's leaps.
 */
#include <cmath>

#include "content/scenery/scenery.h"
#include "content/screens/map_parts.h"
#include "content/screens/map_screens.h"
#include "engine/core/time.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/line_renderer.h"
#include "engine/ui/scroll_view.h"
#include "flow/screens/chapter_canvas.h"
#include "flow/screens/chapter_map_ui_canvas.h"
#include "flow/screens/select_stage_button.h"
#include "framework/number.h"

namespace hx {
namespace {

struct Chapter {
    const char* name;
    Place place;
    int stages;
};

constexpr Chapter chapters[] = {
    {"chapter_tutorial", Place::Meadow, 6}, {"chapter_1", Place::Woods, 15},      {"chapter_2", Place::Shore, 15},
    {"chapter_3", Place::Peaks, 15},        {"chapter_4", Place::MoonGarden, 15},
};

// A line that shows its picture once at each of its points.
class Footsteps : public LineRenderer {
public:
    void Draw(DrawList& list, const Placement& placement) const override {
        const Paint paint = Paint::Of(*this, placement);
        for (const Vec2 point : points)
            list.Quad(picture, placement.toWorld, Rect::Around(point, Vec2(startWidth)), paint);
    }
};

// Shows the map gliding to where it has been sent in one leap. A drag, and the map's first place, take effect at once.
class Glide : public Component {
    void OnEnable() override { shownSince = Time::Now(); }

    void OnFrameEnd() override {
        constexpr float warmUp = 0.3f, rate = 12;
        const auto& scroll = *object().Get<ScrollView>();
        Object& content = *scroll.content;
        // The position holds where the map really is, and the shift how far from there it is
        // drawn. Taking the leap off the shift keeps the picture still at first: a leap of -300
        // gives a shift of 300, which the decay below brings to about 246 after a sixtieth of a
        // second.
        const float leap = content.position.y - std::exchange(lastY, content.position.y);
        if (!scroll.IsMoving()) content.shift.y -= leap;
        // The exponential makes the pace independent of the frame rate: two frames of 1/120 second
        // shrink the shift as much as one of 1/60.
        content.shift.y *= std::exp(-rate * Time::Delta());

        // The exchange yields the size of the frame before and stores the new one. A resize can
        // move the content without its having been sent anywhere, so the shift is dropped rather
        // than played.
        const bool wasResized = std::exchange(lastSize, object().RectSize()) != object().RectSize();
        if (wasResized || Time::Now() - shownSince < warmUp || std::abs(content.shift.y) < 0.5f) content.shift.y = 0;
    }

    float shownSince = 0;
    float lastY = 0;
    Vec2 lastSize{};
};

void BuildPath(Node group, int stage, const std::vector<Vec2>& way) {
    // The stage buttons cover so many steps at either end.
    constexpr size_t covered = 4;
    auto& line = group.Child(Format("line{0:D2}", stage)).Add<Footsteps>();
    line.picture = "map_dot";
    line.startWidth = line.endWidth = 16;
    // Takes the midpoint of every other step. A way of 21 points gives dots at 4.5, 6.5 and so on
    // up to 16.5, seven in all; one of 8 points or fewer gives none.
    for (size_t step = covered; step + covered < way.size(); step += 2)
        line.points.push_back(Lerp(way[step], way[step + 1], 0.5f));
}

Node StageTile(Node tiles, std::string name, Picture picture) {
    const Node tile = ui::PictureButton(tiles, picture).Named(std::move(name));
    tile.Get<Button>().onClick.Bind([] { ChapterMapUICanvas::Instance()->SetTriggerOpenStagePreview(); });
    return tile;
}

void BuildStageButton(Node root) {
    root.Add<SelectStageButton>();
    const Node tiles = root.Child("stagetile");
    StageTile(tiles, "clear", "stage_cleared");
    const Node open = StageTile(tiles, "unclear", "stage_current").Scale(1.15f);
    anim::Pulse(ui::Image(open, "fx_glow", {190, 190}), 0.15f)->SetSiblingIndex(0);
    // The pin may reach the next stage, which is drawn later.
    anim::Bob(ui::PlayerPin(open).Scale(0.85f).At({0, 92})).Add<SortingGroup>().sorting = {SortingLayer::Backdrop, 1};
    ui::PictureButton(tiles, "stage_locked").Named("cantselect").Get<Button>().interactable = false;
    ui::Number(tiles, ui::Digits::White, 44).Named("clearNumber").At({0, 4});
    ui::Number(tiles, ui::Digits::White, 40).Named("cantselectNumber").At({0, 4}).Alpha(0.75f);

    const Node rating = root.Child("rating").At({0, 50});
    for (int stars = 1; stars <= 3; ++stars) {
        ui::Image(rating, Format("stage_stars_{0}", stars)).Named(Format("rating{0}", stars)).Hidden();
    }
}

void BuildMap(Node root, ChapterCanvas& canvas, const Chapter& chapter) {
    const Node view = root.Child("Chapter_Scene").Stretch().Hidden();
    const Node content = view.Child("Content").Anchors(Anchor::bottomLeft, Anchor::bottomRight).Pivot(Anchor::bottom);
    view.Add<ChapterMapCanvas>();
    auto& scroll = view.Add<ScrollView>();
    scroll.viewport = view;
    scroll.content = content;
    scroll.isElastic = false;
    canvas.Chapter_Scene = scroll;
    view.Add<Glide>();

    const MapRoad road = BuildMapScenery(content, chapter.place, chapter.stages);
    const Node markers = content.Child("Markers").At(Anchor::bottom, {});
    for (int i = 0; i < chapter.stages; ++i) {
        // The road has one way fewer than it has stages: six stages give line01 to line05, and the
        // last stage has nothing to lead to.
        if (i + 1 < chapter.stages) BuildPath(markers, i + 1, road.ways[i]);
        markers.Child(Format("stage{0:D2}", i + 1)).At(road.spots[i]).Add<Image>().SetEnabled(false);
    }
    canvas.stageGroupTop = markers;
    // Has the same origin as Markers, so a marker's position fits a stage button unchanged, and
    // comes after it, so the buttons lie above the dots.
    canvas.stageButtonGroupTop = content.Child("Stages").At(Anchor::bottom, {});
}

void BuildChapterCanvas(Node root, const Chapter& chapter) {
    ui::Screen(root, SortingLayer::Backdrop);
    auto& canvas = root.Add<ChapterCanvas>();
    canvas.selectStageTemplate = {"Stage", BuildStageButton};
    canvas.lineOn.parameters["Tint"] = ui::ColorOf(ui::Hue::Orange);
    canvas.lineOff.parameters["Tint"] = ui::softBrown.WithAlpha(0.35f);
    BuildMap(root, canvas, chapter);

    const Node play = root.Child("Play_Scene").Stretch();
    BuildBackdrop(play, chapter.place);
    canvas.Play_Scene = play;
}

}  // namespace

void AddChapterTemplates(Templates& templates) {
    for (const Chapter& chapter : chapters) {
        // Capturing by reference works because the table has static storage; an entry copied into
        // a local would be gone when the template is used.
        templates.Add(chapter.name, [&chapter](Node root) { BuildChapterCanvas(root, chapter); });
    }
}

}  // namespace hx
