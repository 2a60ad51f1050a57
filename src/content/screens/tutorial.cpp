/*
 * Builds the two parts of the tutorial: a spotlight over the head-up display and a window of pages
 * to leaf through. The spotlight has its own animator, which follows a part of the display frame
 * by frame and fades when TrgOut comes or the front canvas leaves its GameEvent mode. The pages
 * are slots handed to the canvas together with the pictures and buttons, and each page finds its
 * caption by the picture it holds.
 */
#include "content/screens/front_parts.h"
#include "content/screens/front_screens.h"
#include "data/localized_text.h"
#include "engine/core/time.h"
#include "flow/front_canvas.h"
#include "flow/screens/hud_canvas.h"
#include "flow/screens/tutorial_canvas.h"

namespace hx {
namespace {

constexpr int pageSlots = 5;
constexpr Rgba shade = ui::night.WithAlpha(0.6f);

// A rounded hole in a dark sheet that reaches beyond every screen.
Node BuildSpotlight(Node root) {
    constexpr float reach = 3000;
    const Node hole = ui::Image(root, "spotlight").Hidden();
    hole.Get<Image>().color = shade;
    // The sheets are children of the hole and move with it. Those above and below are 3000 wider
    // on either side and cover the corners; those at the sides are just as high as the hole. So no
    // two overlap, which would show as a darker patch, the shade being translucent.
    const auto sheet = [hole](Vec2 min, Vec2 max, Vec2 pivot, Vec2 size) {
        ui::Fill(hole, shade).Anchors(min, max).Pivot(pivot).Size(size);
    };
    sheet({0, 1}, {1, 1}, Anchor::bottom, {2 * reach, reach});
    sheet({0, 0}, {1, 0}, Anchor::top, {2 * reach, reach});
    sheet({0, 0}, {0, 1}, Anchor::right, {reach, 0});
    sheet({1, 0}, {1, 1}, Anchor::left, {reach, 0});
    ui::Image(hole, "spotlight_rim").Stretch();
    anim::Bob(ui::Image(hole, "tutorial_hand").At(Anchor::bottom, {22, -56}), 10, 0.8f);
    return hole;
}

// Lights a part of the head-up display, with room above it for its heading.
void Aim(Node hole, std::string_view path, float headroom) {
    const auto hud = HUDCanvas::Instance();
    // Without a head-up display the hole stays where it was.
    if (!hud) return;
    // The part lives on another canvas, so its bounds go through world space into the space of the
    // hole's parent, in which At and Size are given.
    Rect area = hole->parent()->ToWorld().Inverse().Bounds(Node(hud->object()).Find(path)->WorldBounds());
    area.max.y += headroom;
    // The 28 is shared by both sides, 14 each. A part 100 high with a headroom of 26 becomes 126
    // and then 154. The cut against the parent's rectangle comes last, so that the rim doesn't run
    // off the screen.
    area = Rect::Around(area.Centre(), area.Size() + 28.0f).Intersection(hole->parent()->LocalRect());
    hole.At(area.Centre()).Size(area.Size());
}

}  // namespace

void BuildTutorialExplain(Node root) {
    const Node hole = BuildSpotlight(ui::Screen(root, SortingLayer::HudEffect, 100));
    auto& animator = root.Add<Animator>();
    // Answers a TrgOut that comes while nothing is lit by staying as it is.
    animator.State("Off").Hide(hole).On("TrgOut", "Off");
    // The state loops, so that its Drive goes on for as long as the mask is up and the hole keeps
    // to a part that moves. The trigger also names the state.
    const auto addMask = [&](const char* trigger, const char* part, float headroom) {
        animator.OnAny(trigger, trigger)
            .State(trigger, 1)
            .Loop()
            .Show(hole)
            .Drive([=](float) {
                Aim(hole, part, headroom);
                // Rises from the present value and is full after 0.2 s. Going straight from one
                // mask to the other therefore moves the hole without a new fade.
                hole->alpha = std::min(hole->alpha + Time::Delta() * 5, 1.0f);
            })
            .On("TrgOut", "Leaving")
            .When([](const Animator&) { return !FrontCanvas::Instance()->IsMode(FrontCanvas::Mode::GameEvent); },
                  "Leaving");
    };
    addMask("TrgMask_Goal", "Status/Panel/Goals", 26);
    addMask("TrgMask_Moves", "Status/Panel/Moves/moves_rosette", 0);
    // The alpha is set to 0 once, here at building, so that the first mask fades in from nothing.
    anim::FadeOut(animator.State("Leaving", 0.2f), hole.Alpha(0)).Then("Off");
}

void BuildTutorialPages(Node root) {
    auto& book = ui::Screen(root, SortingLayer::Screen).Add<TutorialCanvas>();
    const Node window = ui::Window(root, "ui.Tutorial_Title", {630, 720}, {.startsOpen = true});
    const Node well = ui::Image(window, "panel_dark", {540, 360}).At({0, 106});
    for (int slot = 0; slot < pageSlots; ++slot) {
        const Node page = ui::Image(well, "fx_white").Named("Page").Hidden();
        // A child of the page, though it stands below the well, so it fades and hides together
        // with its picture.
        const Node caption = ui::Wrapped(ui::Text(page, "", ui::Body(27)), {530, 116}).At({0, -246});
        // The key is "ui.Page_" followed by the name of the picture, read as the state is entered.
        // So the picture must be in place before the page is shown, and each one needs a text of
        // that name.
        page.Add<Animator>().State("Turning", 0.2f).FromTo(page, Prop::Alpha, 0, 1).OnEnter([page, caption] {
            caption.Get<Label>().text = Localize("ui.Page_" + page.Get<Image>().sprite.name());
        });
        book.images.push_back(page);
    }
    book.tutorialImages = Picture::WithPrefix("page_");
    book.btnNextImages = {"icon_skip"};
    book.btnPlayImages = {"icon_play"};

    book.prev = ui::RoundButton(window, "icon_prev", ui::Hue::Blue, 80).Named("Prev").At({-212, -268});
    book.txtPage = ui::Text(window, "", ui::Body(32)).Named("txt_page").At({-116, -266});
    book.next = ui::RoundButton(window, "icon_next", ui::Hue::Blue, 80).Named("Next").At({-20, -268});
    const Node decide = ui::PrimaryButton(window, "", {200, 92}).Named("btn_Decide").At({156, -268});
    // Stands in for the empty label. It starts with the same picture as btnNextImages.
    ui::Icon(decide.Find("Face"), "icon_skip", 60).Named("Icon").At({0, 3});
    book.decide = decide;
    ui::FadesWhenDismissed(root);
}

}  // namespace hx
