/*
 * Builds the unit portraits, the booster buttons and the window in which a skill is confirmed or
 * cancelled, and hands their parts to the HUDCanvas. AddSkillTray and AddSkillWindow lay
 * everything out once, with one placement for each screen shape. After that, observers and
 * animator conditions do the work: they watch the stage's phase, a portrait's sprite and its
 * count, and show, hide or fade nodes to match. The lists in HUDCanvas are filled in the order of
 * creation, so a slot or booster is known there by its index.
 */
#include "content/hud/hud_parts.h"
#include "content/ui/ui.h"
#include "data/game_env.h"
#include "data/item_master.h"
#include "data/master_manager.h"
#include "engine/anim/tween.h"
#include "flow/screens/booster_button_ctrl.h"
#include "flow/screens/hud_canvas.h"
#include "framework/button_dependencies.h"
#include "framework/number.h"
#include "skills/skill.h"
#include "stage/stage_manager.h"

namespace hx {
namespace {

using Phase = StageManager::Phase;
using ui::Hue;

constexpr Vec2 boosterSize{112, 100};
constexpr float boosterIconSize = 74;

bool IsStageIn(std::initializer_list<Phase> phases) {
    return std::ranges::count(phases, StageManager::Instance()->phase()) > 0;
}

// The three phases count as one, so the skill window stays open while the stage moves between
// them.
bool IsSkillInHand() { return IsStageIn({Phase::UnitTouchInit, Phase::UnitTouchDecideWait, Phase::UnitTouch}); }

// A trace lists the units that it would summon below the board, which is the tray's place in portrait.
bool IsSummonListShown() { return IsStageIn({Phase::BlockTouch}) && !GameEnv::Instance()->isTapBlock; }

// Returns the number and not the badge around it. To hide the whole badge, go through the number's
// parent, as AddPortrait does.
Node CountBadge(Node parent) {
    const Node badge = ui::Image(parent, "badge", {42, 42}).At(Anchor::bottomRight, {-8, 18});
    return ui::Number(badge, ui::Digits::White, 26).At({0, 1});
}

// A slot shows only once it has a unit, and takes that unit's hue.
void AddPortrait(Node row, int index, HUDCanvas& hud) {
    const Node slot = row.Child(Format("Unit{0}", index + 1)).Size({88, 88});
    const Node face = slot.Child("Face").Stretch();
    auto& disc = face.Add<Image>("portrait_grey");
    auto& head = ui::Icon(face, {}, 84).Named("Head").At({0, 2}).Get<Image>();
    const Node uses = CountBadge(face);
    auto& button = slot.Add<Button>();
    button.face = face;

    // The three lists grow together, so one index finds the picture, the button and the count of
    // the same slot.
    hud.LSkillImages.emplace_back(head);
    hud.LSkillButtons.emplace_back(button);
    hud.LSkillNumbers.push_back(uses);
    // The sprite is what is watched, and the Skill is looked up on the picture's own object only
    // when the sprite changes. The Skill therefore has to be there by the time the new sprite is
    // noticed.
    slot->Observe([&head] { return head.sprite; },
                  [slot, &head, &disc](Picture) {
                      const Ref<Skill> skill = head.object().Get<Skill>();
                      slot->SetActive(bool(skill));
                      if (skill) disc.sprite = "portrait_" + ui::NameOf(Hue(skill->unitData->color));
                  });
    slot->Observe([&number = uses.Get<Number>()] { return number.value > 0; },
                  [uses](bool any) { uses->parent()->SetActive(any); });
}

Node BoosterFace(Node slot, std::string name, Hue hue) {
    const Node button = ui::BareButton(slot, std::move(name), boosterSize).Hidden();
    button.Find("Face").Add<Image>("button_square_" + ui::NameOf(hue));
    ui::Icon(button.Find("Face"), {}, boosterIconSize).Named("Icon").At({0, 3});
    ui::Companion(button);
    return button;
}

// Stacks four looks of one booster on the same spot: the empty socket, the lock, the Use face and
// the Back face. Both faces start hidden, and BoosterButtonCtrl receives the parts it needs to
// switch between them. The socket is 6 smaller each way, 106 by 94, so a face covers it entirely.
void AddBooster(Node row, const ItemMaster& item, HUDCanvas& hud) {
    const Node slot = row.Child(item.className).Size(boosterSize);
    const Node socket = ui::Image(slot, "button_square_grey", boosterSize - 6.0f).Named("Empty");
    ui::Icon(socket, item.sprite, boosterIconSize).At({0, 3}).Alpha(0.35f);
    const Node lock = ui::Icon(slot, item.sprite, boosterIconSize).Named("Lock").At({0, 3});
    lock.Get<Image>().color = ui::plum.WithAlpha(0.35f);
    ui::Icon(lock, "icon_lock", 46).At({36, -30});

    const Node use = BoosterFace(slot, "Use", Hue::Purple);
    const Node back = BoosterFace(slot, "Back", Hue::Yellow);
    anim::Sway(back.Find("Face/Icon"), 10, 0.9f);
    ui::Icon(back.Find("Face"), "icon_back", 38).At(Anchor::topLeft, {14, -12});

    auto& booster = slot.Add<BoosterButtonCtrl>();
    booster.image = use.Find("Face/Icon");
    booster.imageBack = back.Find("Face/Icon");
    booster.imageLock = lock;
    booster.buttonDep = use;
    booster.buttonBack = back;
    booster.number = CountBadge(use.Find("Face"));
    booster.numberBack = CountBadge(back.Find("Face"));
    // Both lists are extended here together, so a button and its item share an index. The item is
    // kept by address, so the master data must outlive the HUD.
    hud.boosterButtons.emplace_back(booster);
    hud.items.push_back(&item);
}

// The stage opens and closes the window by taking up a skill and by putting it down, in whichever way that happens.
void AnimateSkillWindow(Node holder, Node window, HUDCanvas& hud) {
    // The condition is read from the stage and not from a trigger, so putting a skill down by any
    // route closes the window. Opening does not test it: a skill dropped after 0.1 seconds still
    // lets the state run its 0.25 seconds, and Open then closes at once.
    const auto isPutDown = [](const Animator&) { return !IsSkillInHand(); };
    auto& animator = anim::OneShot(holder);
    animator.State("Closed").Hide(window).On("TrgWindowOFF", "Closed").When(std::not_fn(isPutDown), "Opening");
    anim::FadeIn(animator.State("Opening", 0.25f), window, 0, 0.12f)
        .Show(window)
        .FromTo(window, Prop::ShiftY, 70, 0, Ease::OutBack)
        .Then("Open");
    // The trigger closes the window but does not keep it closed. If the stage is still in a skill
    // phase when Closed is reached, 0.14 seconds later, the window opens again.
    animator.State("Open").On("TrgWindowOFF", "Closing").When(isPutDown, "Closing");
    anim::FadeOut(animator.State("Closing", 0.14f), window, 0, 0.14f)
        .FromTo(window, Prop::ShiftY, 0, 40, Ease::InQuad)
        .Then("Closed");
    // The animator sits on the holder, which stays active, because the window itself is hidden in
    // Closed.
    hud.BoosterWindowAnime = holder;
}

}  // namespace

void AddSkillTray(Node panel, HUDCanvas& hud) {
    // The book lies behind the board, so that it does not hide the summon list.
    const Node book = panel.Child("Book");
    book.Add<Canvas>(Sorting{SortingLayer::Backdrop, 1000});
    // Each picture belongs to one screen shape, and a scale of 0 takes it away in the other.
    ui::ByAspect(ui::Image(book, "booster_tray"), {.position = {0, 88}}, {.scale = 0});
    ui::ByAspect(ui::Image(book, "panel", {364, 330}), {.scale = 0}, {.position = {0, -170}});

    const Node portraits = panel.Child("Deck");
    auto& grid = portraits.Add<GridLayout>();
    grid.cellSize = {88, 88};
    grid.spacing = {14, 4};
    // A width of 640 takes six cells in one row: 6 * 88 + 5 * 14 = 598. Beside the board, 300
    // takes three, 292 wide, and the rest wrap to the next row.
    ui::ByAspect(portraits, {.position = {0, 153}, .scale = 0.94f, .size = Vec2{640, 88}},
                 {.position = {0, -114}, .scale = 0.94f, .size = Vec2{300, 180}});
    for (int i = 0; i < Block::colorNum; ++i) AddPortrait(portraits, i, hud);
    // Beside the board, rows of three would leave the last of four alone.
    portraits->Observe(
        [=] {
            return IsBesideBoard(*panel) && std::ranges::count_if(portraits->children(), &Object::IsActiveSelf) == 4;
        },
        [&grid](bool isSquare) { grid.columns = isSquare ? 2 : 0; });
    // The old tween is stopped first, or two would pull at the same alpha. The new one starts from
    // the present alpha, so a list that closes halfway through the fade causes no jump.
    portraits->Observe(IsSummonListShown, [panel, portraits](bool isShown) {
        KillTweens(*portraits);
        TweenTo(*portraits, portraits->alpha, isShown && !IsBesideBoard(*panel) ? 0.0f : 1.0f, 0.15f);
    });

    const Node boosters = ui::ByAspect(ui::Row(panel, 18).Named("Boosters"), {.position = {0, 58}},
                                       {.position = {-3, -262}, .scale = 0.88f});
    // This order is both the order on screen and the index in the HUD's lists. Each name must
    // exist in the item master data, since the result is dereferenced at once.
    for (const char* className : {"ItemHammer", "ItemShuffle", "ItemWand"}) {
        AddBooster(boosters, *MasterManager::Instance()->GetItemMaster(className), hud);
    }
}

// Builds the window hidden, with no picture or description yet; the HUD holds those parts so that
// they can be filled for the chosen skill. The animation is attached last because it needs the
// finished window.
void AddSkillWindow(Node panel, HUDCanvas& hud) {
    const Node window = ui::BlockTouches(ui::Image(panel, "panel")).Named("Window").Hidden();
    ui::ByAspect(window, {.position = {0, -120}, .size = Vec2{712, 232}},
                 {.position = {0, 166}, .size = Vec2{364, 336}});
    hud.boosterWindow = window;

    const Node well =
        ui::ByAspect(ui::Image(window, "well", {136, 136}), {Anchor::left, {96, 2}}, {Anchor::top, {0, -64}, 0.66f});
    hud.UnitSkillImage = ui::Icon(well, {}, 116);
    const Node description = ui::Wrapped(ui::Text(window, "", ui::Body(27)).Named("Description"), {1, 1});
    hud.UnitSkillDescription = ui::ByAspect(description, {.position = {76, 38}, .size = Vec2{496, 112}},
                                            {.position = {0, -6}, .size = Vec2{324, 124}});

    const Node buttons = ui::ByAspect(ui::Row(window, 14), {Anchor::bottom, {76, 58}, 0.9f}, {Anchor::bottom, {0, 60}});
    hud.UnitSkillCancel = ui::Button(buttons, "ui.Hud_Cancel", Hue::Blue, {156, 76});
    hud.UnitSkillDecide = ui::Button(buttons, "ui.Hud_Decide", Hue::Green, {156, 76});
    AnimateSkillWindow(panel, window, hud);
}

}  // namespace hx
