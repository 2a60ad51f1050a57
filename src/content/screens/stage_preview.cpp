/*
 * Builds the preview of a stage as a book with two pages, so that turning to a neighbouring stage
 * can show the old and the new one in a single motion. Both pages have the same parts and their
 * own set of widgets on the common root, told apart by the backSurface flag. The map says which
 * surface is current, and the animator derives from that which page to show during a turn and at
 * rest. The map must already know its no-life window and its character selection, because the page
 * buttons are tied to them here.
 */
#include <cmath>

#include "content/screens/map_parts.h"
#include "content/screens/map_screens.h"
#include "content/stage_word.h"
#include "data/block.h"
#include "flow/screens/chapter_map_ui_canvas.h"
#include "flow/screens/character_select_window.h"
#include "flow/screens/level_number_inject.h"
#include "flow/screens/no_life_window.h"
#include "flow/screens/norma_inject.h"
#include "flow/screens/stage_preview_window.h"
#include "flow/screens/star_inject.h"
#include "framework/number.h"

namespace hx {
namespace {

using ui::Hue;

constexpr Vec2 pageSize{600, 740};
constexpr float wellWidth = 516;
constexpr float turnSeconds = 0.36f;

// Returns the number and not the ribbon, because the caller hands it to the widget that fills in
// the level.
Node BuildHeading(Node page) {
    const Node ribbon = ui::Ribbon(page, "", 480).At(Anchor::top, {0, -8});
    ui::StageWordLabel(ribbon, ui::Outlined(40, ui::ShadeOf(Hue::Red))).At({34, 12});
    return ui::Number(ribbon, ui::Digits::Gold, 52, TextAlign::Left).At({46, 11});
}

Node StarRow(Node page, std::string name, Picture star, int count) {
    const Node row = page.Child(std::move(name)).At({0, 244});
    for (int i = 0; i < count; ++i) {
        // Runs from -1 to 1 over the three places. The left star stands at x -112, turned by 12,
        // the middle one is larger, higher and upright, and the right one mirrors the left. A
        // count of 2 gives the left and the middle star, so the lit rows match the unlit places
        // below them.
        const auto side = float(i - 1);
        ui::Icon(row, star, i == 1 ? 124 : 100).At({side * 112, i == 1 ? 8 : -8}).Rotate(side * -12);
    }
    return row;
}

void BuildStars(Node page, StarInject& stars) {
    // The unlit stars are made first, so that a lit row lies over them.
    StarRow(page, "NoStars", "star_off", 3);
    stars.UseSaveData = true;
    stars.rating1 = StarRow(page, "rating1", "star_on", 1);
    stars.rating2 = StarRow(page, "rating2", "star_on", 2);
    stars.rating3 = StarRow(page, "rating3", "star_on", 3);
}

void BuildDeck(Node page, StagePreviewWindow& window) {
    const Node well = ui::Image(page, "well", {wellWidth, 176}).Named("Deck").At({0, -125});
    ui::Aligned(ui::Label(well, "ui.Preview_Deck", ui::Body(26)).Size({280, 34}), Anchor::left)
        .At(Anchor::topLeft, {24, -41});
    window.unitChange = ui::Button(well, "ui.Preview_Change", Hue::Blue, {176, 68}).At(Anchor::topRight, {-100, -43});
    const Node row = ui::Row(well, 1).At({0, -39});
    for (int color = 0; color < Block::colorNum; ++color) {
        // The index is used as a block colour and as a hue, so both enumerations must keep the
        // same order. The portraits are pushed in that order too.
        const Node disc = ui::PortraitDisc(row, Hue(color), 82);
        window.deckUnits.push_back(disc.Find("Portrait"));
        ui::ShowWith(disc, disc.Find("Portrait"));
    }
}

void BuildPageButtons(Node page, Node root, StagePreviewWindow& window) {
    // The three buttons share one spot at the foot of the page. Play starts visible and the other
    // two hidden, so whoever shows one has to hide the others.
    const auto foot = [&](const char* textId, Hue hue, Picture icon) {
        return ui::WithIcon(ui::Button(page, textId, hue, {380, 100}), icon).At({0, -284});
    };
    const Node play = foot("ui.Preview_Play", Hue::Green, "icon_heart");
    window.decide = anim::Pulse(play, 0.025f);
    window.retry = foot("ui.Preview_Retry", Hue::Green, "icon_heart").Hidden();
    window.recover =
        ui::Opens(foot("ui.Preview_Recover", Hue::Blue, "icon_video").Hidden(), window.parent->noLifeWindow->object());
    window.back = ui::WayOut(page, root);
    // Relies on earlier steps: BuildPage has set the parent, and BuildDeck has stored the change
    // button.
    ui::Opens(window.unitChange->object(), window.parent->childCharacterSelect->object());
}

template <class Widget>
Widget& AddWidget(Node root, bool isBack) {
    // The root ends up with two widgets of each type, one for each page, so looking one up by type
    // alone is not enough to tell the pages apart.
    auto& widget = root.Add<Widget>();
    widget.backSurface = isBack;
    return widget;
}

Node BuildPage(Node book, Node root, ChapterMapUICanvas& map, bool isBack) {
    const Node page = ui::Parchment(book, "", pageSize).Named(isBack ? "Back" : "Front");
    auto& window = AddWidget<StagePreviewWindow>(root, isBack);
    window.parent = map;
    AddWidget<LevelNumberInject>(root, isBack).levelNumber = BuildHeading(page);
    BuildStars(page, AddWidget<StarInject>(root, isBack));
    ui::GoalWell(page, AddWidget<NormaInject>(root, isBack)).At({0, 70});
    BuildDeck(page, window);
    BuildPageButtons(page, root, window);
    return page;
}

// The book turns on its spine, and shows the other surface from the moment it stands edge-on.
void AnimateTurn(Node book, Node front, Node back, Ref<ChapterMapUICanvas> map) {
    // Expects the map to name the new surface from the start of a turn. If that is the back, a
    // turn of 0.25 gives true != true and still shows the front, while 0.75 gives true != false
    // and shows the back. The width is 1 at both ends and 0 at 0.5, where the pages swap unseen
    // and the height peaks at 1.06.
    const auto show = [=](float turn) {
        const bool showsBack = map->previewIsBackSurface() != (turn < 0.5f);
        front->SetActive(!showsBack);
        back->SetActive(showsBack);
        book->scale = {std::abs(std::cos(pi * turn)), 1 + 0.06f * std::sin(pi * turn)};
    };
    auto& animator = book.Add<Animator>();
    // At rest the turn counts as finished, so the page shown keeps following the map's surface
    // even when it changes without an animation.
    animator.State("Flat").Drive([show](float) { show(1); });
    // Dividing by the duration brings the time to the range from 0 to 1; the book stands edge-on
    // after 0.18 seconds.
    animator.State("Turning", turnSeconds).Drive([show](float time) { show(time / turnSeconds); }).Then("Flat");
    animator.OnAny("TrgTurn", "Turning");
}

// An arrow shows only where there is a stage to turn to.
Node BuildArrow(Node modal, Node book, Ref<ChapterMapUICanvas> map, int direction) {
    const Node arrow = ui::RoundButton(modal, direction > 0 ? "icon_next" : "icon_prev", Hue::Blue, 84)
                           .Named(direction > 0 ? "Next" : "Prev")
                           .At({float(direction) * (pageSize.x / 2 + 8), -40})
                           .Hidden();
    // The check hangs on the modal, which stays active while the arrow is hidden, so the arrow can
    // come back.
    modal->EveryFrame([=] { arrow->SetActive(modal->IsActive() && map->CanTurnPreview(direction)); });
    // This starts the motion and nothing more. The arrows themselves go to the map as levelPrev
    // and levelNext.
    arrow.Get<Button>().onClick.Bind([book] { book.Get<Animator>().SetTrigger("TrgTurn"); });
    return arrow;
}

}  // namespace

Node BuildStagePreview(Node screen, ChapterMapUICanvas& map) {
    const Node root = screen.Child("StagePreview").Stretch();
    root.Add<StagePreviewCanvas>();
    const Node modal = ui::Modal(root, pageSize);
    const Node book = modal.Child("Book").At({0, -16});
    const Node front = BuildPage(book, root, map, false);
    // Only the back starts hidden. From then on the animator decides which page is visible, so no
    // other code should switch them.
    AnimateTurn(book, front, BuildPage(book, root, map, true).Hidden(), map);
    map.levelPrev = BuildArrow(modal, book, map, -1);
    map.levelNext = BuildArrow(modal, book, map, 1);
    map.childStagePreview = root;
    // The modal is built with the default motion, so the default open trigger is the one its
    // animator listens to.
    map.stagePreviewOpenTrigger = ui::WindowMotion().openTrigger;
    return root;
}

}  // namespace hx
