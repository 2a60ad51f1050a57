/*
 * Builds the status part of the head-up display: the moves left, the goals, and the score gauge
 * with its stars. Each function hands its images, numbers and animators to HUDCanvas, which drives
 * them in play. Looks that follow from a value are not set by the canvas but by observers here,
 * which react when a sprite or number changes. The lists filled for goals and stars rely on the
 * order in which slots are added.
 */
#include "content/fx.h"
#include "content/hud/goal_look.h"
#include "content/hud/hud_parts.h"
#include "content/stage_word.h"
#include "content/ui/ui.h"
#include "data/game_env.h"
#include "data/level_design_manager.h"
#include "engine/anim/tween.h"
#include "flow/screens/hud_canvas.h"
#include "framework/collections.h"
#include "framework/hv_layout_group.h"
#include "framework/image_dependencies.h"
#include "framework/number.h"
#include "stage/status_manager.h"

namespace hx {
namespace {

using ui::Hue;

constexpr Vec2 goalSlotSize{82, 100};
constexpr Vec2 gaugeSize{242, 28};
constexpr float gaugeRim = 10;
// The score stands left of the gauge, on the same dark track. Its room holds six digits, and keeps them clear of a star
// mark that hangs half over the gauge's start.
constexpr float starSize = 50;
constexpr Vec2 scoreSize{96, 24};
constexpr float scoreInset = 6;
// Comes to 6 + 96 + 3 + 25 = 130.
constexpr float scoreRoom = scoreInset + scoreSize.x + 3 + starSize / 2;
// The mechs that are drawn to lie over a block, and would hardly show on bare parchment.
constexpr std::string_view covers[] = {"Ice", "Chain"};

// Null while there is no status or no goal. The pointer leads into the current goal data, so fetch
// it anew each time and do not keep it.
const NormaVanish* GoalAt(int index) {
    const Ref<StatusManager> status = StatusManager::Instance();
    return status && status->normaNow ? &status->normaNow->vanishs[index] : nullptr;
}

void AddGoalSlot(Node row, int index, HUDCanvas& hud) {
    const Node slot = row.Child(Format("Goal{0}", index + 1)).Size(goalSlotSize);
    const Node rule = ui::Fill(slot, ui::softBrown.WithAlpha(0.25f)).Named("Rule").At(Anchor::left, {}).Size({2, 72});
    const Node icon = slot.Child("Icon").At({0, 16});
    auto& plate = ui::Icon(icon, "tile_red", 62).Named("Plate").Get<Image>();
    const Node picture = ui::Icon(icon, {}, 62);
    // Does not play on its own; the Count state starts it.
    auto& sparks = slot.Child("Sparks").At(icon->position).Add<Particles>(fx::Sparks(4, ui::paleGold, 220), false);

    auto& image = picture.Add<ImageDependencies>();
    image.activeSwObject = slot;
    // Images, numbers and animators each gain one entry per slot, so one index means the same goal
    // in all three lists.
    hud.normaImages.emplace_back(image);
    hud.normaNumbers.push_back(ui::Number(slot, ui::Digits::Brown, 32).At({0, -31}));
    // A new picture is the sign that the slot has a new goal. The plate is captured by reference,
    // since a plain copy would dress a copy of the Image.
    slot->Observe(
        [&image] { return image.sprite(); },
        [=, &plate](Picture) {
            DressGoal(GoalAt(index), plate, *picture);
            const auto& slots = row->children();
            // The line parts this goal from one before it, so it needs a shown slot further left.
            // The first slot searches an empty range and never has one. The row may hold nothing
            // but slots, as its children are counted by index.
            rule->SetActive(std::any_of(slots.begin(), slots.begin() + index, std::mem_fn(&Object::IsActiveSelf)));
        });

    auto& animator = slot.Add<Animator>();
    animator.State("Idle");
    anim::Bump(animator.State("Count", 0.25f), icon, 1.3f).OnEnter([&sparks] { sparks.Play(); }).Then("Idle");
    animator.OnAny(std::string(HUDCanvas::normaTrgNormaCount), "Count");
    hud.normaAnimators.emplace_back(animator);
}

// Needs both the level manager and the environment, so they must exist before the HUD is built.
std::string StageTitle() {
    return Format("{0} {1}", ui::StageWord(),
                  LevelDesignManager::Instance()->GetLevelNumber(GameEnv::Instance()->numLevelId));
}

void AddStar(Node track, HUDCanvas& hud) {
    const Node star = ui::Image(track, "star_small_off", Vec2{starSize}).Named("Star").At(Anchor::right, {0, 1});
    auto& sparks = star.Child("Sparks").Add<Particles>(fx::Sparks(12, ui::gold, 340), false);
    auto& image = star.Get<Image>();
    // Lighting up is noticed by the sprite, so the canvas only has to swap pictures. Going dark
    // plays nothing.
    star->Observe([&image, &hud] { return image.sprite == hud.scoreStarOn; },
                  [star, &sparks](bool isLit) {
                      if (!isLit) return;
                      sparks.Play();
                      // The star jumps to double size first, and the tween brings it back to 1
                      // with a slight overshoot.
                      TweenTo(*star.Scale(2), star->scale, Vec2{1}, 0.4f).WithEase(Ease::OutBack);
                  });
    hud.scoreStars.emplace_back(image);
}

}  // namespace

// A null goal gets no plate and a plain picture. Where several kinds apply, the later line wins: a
// block's tile over a unit's backing, and that over the plate of a cover.
void DressGoal(const NormaVanish* goal, Image& plate, Object& picture) {
    const bool isUnit = goal && goal->unit && goal->unit != Block::Color::Colorless;
    const bool isCover = goal && goal->mech && Contains(covers, goal->mech->groupStr);
    plate.SetEnabled(isUnit || isCover || (goal && goal->block));
    // The same picture is dressed again for later goals, so an earlier scale must not linger.
    picture.scale = Vec2{1};
    if (goal && goal->shape) picture.scale = Vec2{0.82f};
    if (goal && goal->block) picture.scale = Vec2{0.58f};
    if (isCover) plate.sprite = "goal_plate";
    if (isUnit) plate.sprite = "unit_backing_" + ui::NameOf(Hue(*goal->unit));
    if (goal && goal->block) plate.sprite = "tile_" + ui::NameOf(Hue(*goal->block));
}

void AddMoves(Node panel, HUDCanvas& hud) {
    const Node place =
        ui::ByAspect(panel.Child("Moves"), {.position = {-268, -112}}, {.position = {0, 268}, .scale = 1.25f});
    const Node alarm = ui::Image(place, "fx_glow", {300, 300}).Alpha(0);
    alarm.Get<Image>().color = ui::LightOf(Hue::Red);
    const Node rosette = ui::Image(place, "moves_rosette");
    TextStyle caption = ui::Outlined(22, ui::ShadeOf(Hue::Purple));
    caption.fill = ui::paleGold;
    ui::Label(rosette, "ui.Hud_Moves", caption).At({0, 38}).Size({96, 0});
    const Node count = ui::Number(rosette, ui::Digits::White, 68).At({0, -13});
    hud.movesNumber = count;
    // 99 still shows at full size; 100 is the first to shrink, to make room for its third digit.
    count->Observe([&number = count.Get<Number>()] { return number.value > 99; },
                   [count](bool isLong) { count.Scale(isLong ? 0.75f : 1); });

    auto& animator = place.Add<Animator>();
    // Resets all that the other states move, because a reset can cut Count short in the middle of
    // its bump.
    animator.State("Idle").Set(alarm, Prop::Alpha, 0).Set(rosette, Prop::Scale, 1).Set(rosette, Prop::Rotation, 0);
    // Each count leads to Few, which drops back to Idle unless moves are short. The glow ends at
    // 0.4, where Few begins, so the two join without a jump.
    anim::Bump(animator.State("Count", 0.6f), rosette, 1.22f)
        .Key(rosette, Prop::Rotation, {{0, 0}, {0.12f, 8}, {0.26f, -7}, {0.42f, 4}, {0.6f, 0}})
        .Key(alarm, Prop::Alpha, {{0, 0.4f}, {0.15f, 1}, {0.6f, 0.4f}})
        .Then("Few");
    animator.State("Few", 1.2f)
        .Ambient()
        .Key(alarm, Prop::Alpha, {{0, 0.4f}, {0.6f, 1}, {1.2f, 0.4f}})
        .When([](const Animator&) { return !AreMovesRunningOut(); }, "Idle");
    animator.OnAny(std::string(HUDCanvas::movesTrgLastCount), "Count")
        .OnAny(std::string(HUDCanvas::movesTrgCountNext), "Count")
        .OnAny(std::string(HUDCanvas::movesTrgCountReset), "Idle");
    hud.movesAnimator = animator;
}

void AddGoals(Node panel, HUDCanvas& hud) {
    const Node goals = ui::ByAspect(ui::Image(panel, "panel", {362, 140}).Named("Goals"), {.position = {4, -94}},
                                    {.position = {0, 48}});
    const Node ribbon = ui::Ribbon(goals, "", 400).At(Anchor::top, {0, -5}).Scale(0.52f);
    auto& title = ribbon.Find("Label").Get<Label>();
    title.text = StageTitle();
    title.style = ui::Outlined(44, ui::ShadeOf(Hue::Red));

    const Node row = goals.Child("Row").At({0, -6});
    hud.normaImagesLayout = row.Add<HVLayoutGroup>();
    // Makes a slot for as many goals as a stage can have, whether or not this one uses them all.
    for (int i = 0; i < Norma::VanishMax; ++i) AddGoalSlot(row, i, hud);
}

void AddScoreGauge(Node panel, HUDCanvas& hud) {
    // 242 + 130 + 20 = 392 wide and 28 + 20 = 48 high.
    const Vec2 frameSize = gaugeSize + Vec2{scoreRoom, 0} + 2 * gaugeRim;
    const Node frame = ui::ByAspect(ui::Image(panel, "gauge_frame", frameSize).Named("Score"), {.position = {4, -191}},
                                    {.position = {0, -56}, .scale = 0.92f});
    const Node track = frame.Child("Track").Size(gaugeSize).At(Anchor::right, {-gaugeRim - gaugeSize.x / 2, 0});
    hud.scoreGaugeRect = track;
    // Pivot and anchor are both on the left, so a change of width moves only the right end.
    hud.scoreGauge = ui::Image(track, "gauge_fill", gaugeSize).Pivot(Anchor::left).At(Anchor::left, {});
    hud.scoreGaugeMinWidth = gaugeSize.y;
    // Both sprites are set before the stars are added, as their observers compare with
    // scoreStarOn.
    hud.scoreStarOff = "star_small_off";
    hud.scoreStarOn = "star_small_on";
    for (int i = 0; i < Norma::StarScoreNum; ++i) AddStar(track, hud);
    // The number spans 16 to 112 from the frame's left edge. The gauge starts at 140, so a star
    // there reaches back to 115.
    hud.scoreNumber = ui::Number(frame, ui::Digits::White, scoreSize.y)
                          .Size(scoreSize)
                          .At(Anchor::left, {gaugeRim + scoreInset + scoreSize.x / 2, 0});
}

}  // namespace hx
