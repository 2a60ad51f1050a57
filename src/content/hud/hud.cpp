/*
 * Lays out the head-up display around the board and fills in the fields of HUDCanvas. BuildHud
 * adds the canvas first and then hands it to each part, which stores its own nodes there. HudPanel
 * gives each part a place that follows the screen's shape, and BesideBoard shifts and shrinks the
 * panel inside it in landscape. The witch watches the moves by herself and also answers to
 * triggers.
 */
#include "content/hud/hud_parts.h"
#include "content/hud/hud_screens.h"
#include "content/ui/ui.h"
#include "engine/draw/sprite_renderer.h"
#include "flow/screens/hud_canvas.h"
#include "flow/screens/popup_canvas.h"
#include "stage/status_manager.h"

namespace hx {
namespace {

constexpr float boardHalfWidth = 364;
// With a margin on either side.
constexpr float sidePanelWidth = 392;
constexpr int fewMoves = 5;

// In landscape, keeps its object in the middle of the room beside the board, and small enough for it. That room
// varies too much within one layout to be authored.
class BesideBoard : public Layout {
public:
    BesideBoard(Ref<Object> screen, Side side) : screen(std::move(screen)), side(side) {}

private:
    void Arrange() override {
        const bool isLandscape = IsBesideBoard(object());
        // What is left between the board and the screen's edge. A 1400 wide screen has 700 - 364 =
        // 336, which puts the panel at 364 + 168 = 532 with a scale of 336 / 392 = 0.86. The lower
        // bound of 1 keeps the scale above zero when the board fills the width.
        const float room = std::max(screen->RectSize().x / 2 - boardHalfWidth, 1.0f);
        object().position.x = isLandscape ? float(side) * (boardHalfWidth + room / 2) : 0;
        object().scale = Vec2{isLandscape ? std::min(room / sidePanelWidth, 1.0f) : 1};
    }

    const Ref<Object> screen;
    const Side side;
};

// The three layers of all cells together make one gold-rimmed board.
void BuildBoardTile(Node root) {
    // Orders are shared by all cells, so a rim lies under the neighbouring cells too and shows
    // only at the board's outline.
    root.Add<SpriteRenderer>(Picture{}, Sorting{SortingLayer::Field, -1});
    root.Child("Rim").Add<SpriteRenderer>("board_rim", Sorting{SortingLayer::Field, -2});
    root.Child("Shadow").Add<SpriteRenderer>("board_shadow", Sorting{SortingLayer::Field, -3});
}

void AddWitch(Node panel, HUDCanvas& hud) {
    // Layout, bobbing and acting each have a node of their own, so that none overwrites the
    // movement of another.
    const Node place = ui::ByAspect(panel.Child("Witch"), {.position = {272, -156}, .scale = 0.8f},
                                    {.position = {-10, 190}, .scale = 1.25f});
    const Node witch = ui::Image(anim::Bob(place.Child("Broom"), 4, 3), "hud_witch_idle");
    // Makes a handler that changes the face. It refers to the Image itself and not to a local, so
    // it stays valid after this function returns.
    const auto wear = [&image = witch.Get<Image>()](Picture face) { return [&image, face] { image.sprite = face; }; };
    const auto isWorried = [](const Animator&) { return AreMovesRunningOut(); };

    auto& animator = witch.Add<Animator>();
    animator.State("Idle").OnEnter(wear("hud_witch_idle")).When(isWorried, "Worried");
    animator.State("Worried").OnEnter(wear("hud_witch_worried")).When(std::not_fn(isWorried), "Idle");
    // Cheer and Droop both go back to Idle, which passes on to Worried if moves are still short.
    animator.State("Cheer", 0.9f)
        .OnEnter(wear("hud_witch_cheer"))
        .Key(witch, Prop::ShiftY, {{0, 0}, {0.18f, 20, Ease::OutQuad}, {0.4f, 0, Ease::InQuad}, {0.55f, 9}, {0.7f, 0}})
        .Key(witch, Prop::Rotation, {{0, 0}, {0.2f, -9}, {0.5f, 5}, {0.8f, 0}})
        .Then("Idle");
    animator.State("Droop", 2.5f)
        .OnEnter(wear("hud_witch_worried"))
        .Key(witch, Prop::ShiftY, {{0, 0}, {0.5f, -14}, {2, -14}, {2.5f, 0}})
        .Key(witch, Prop::Rotation, {{0, 0}, {0.5f, 10}, {2, 10}, {2.5f, 0}})
        .Then("Idle");
    animator.OnAny("Girl_Anim_1", "Cheer").OnAny("Girl_Anim_2", "Droop");
    hud.girlAnimator = animator;
}

void AddPauseButton(Node root, HUDCanvas& hud) {
    const Node place = root.Child("Pause").At(Anchor::topRight, {-52, -50});
    const Node button = ui::BareButton(place, "ConfigButton", {96, 96});
    ui::Icon(ui::Icon(button.Find("Face"), "button_round_blue", 80), "icon_pause", 50).At({0, 2});
    hud.configButton = button;
    // The popup canvas is looked up at the click, so it need not exist yet when the HUD is built.
    hud.configButton->onClick.Bind([] { PopupCanvas::Instance()->OnConfigButton(false, false); });
}

}  // namespace

// True from five moves left down to none. False without a status or a goal, in a stage whose steps
// are 0, and in bonus time.
bool AreMovesRunningOut() {
    const Ref<StatusManager> status = StatusManager::Instance();
    return status && status->normaNow && status->normaNow->steps > 0 && status->numMoves <= fewMoves &&
           !status->isBonusTime;
}

// Reads the layout from the anchor that HudPanel gave the parent, so it must get the "Panel" node
// itself. A portrait anchor in the centre would pass for landscape.
bool IsBesideBoard(const Object& panel) { return panel.parent()->anchorMin == Anchor::centre; }

Node HudPanel(Node screen, std::string name, Vec2 portraitAnchor, Side side) {
    const float tabletScale = portraitAnchor == Anchor::top ? 0.9f : 0.97f;
    const Node place =
        ui::ByAspect(screen.Child(std::move(name)), {portraitAnchor}, {portraitAnchor, {}, tabletScale}, {}, {});
    const Node panel = place.Child("Panel");
    // On the inner node, since the outer one has its position and scale set by ByAspect.
    panel.Add<BesideBoard>(screen, side);
    return panel;
}

void BuildHud(Node root) {
    ui::Screen(root, SortingLayer::Hud);
    auto& hud = root.Add<HUDCanvas>();
    hud.bgTile = "board_cell";
    hud.bgTileTemplate = {"BgTile", BuildBoardTile};
    hud.gameField = root.Child("GameField");

    const Node status = HudPanel(root, "Status", Anchor::top, Side::Left);
    AddMoves(status, hud);
    AddGoals(status, hud);
    AddScoreGauge(status, hud);
    AddSkillTray(HudPanel(root, "Tray", Anchor::bottom, Side::Right), hud);

    const Node corner = HudPanel(root, "Corner", Anchor::top, Side::Right);
    AddWitch(corner, hud);
    AddPauseButton(root, hud);
    AddSkillWindow(HudPanel(root, "Skill", Anchor::top, Side::Right), hud);
}

}  // namespace hx
