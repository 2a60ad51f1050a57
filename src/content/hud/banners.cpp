/*
 * Builds the banners that cross the screen for a shuffle, a cleared stage and a mode skill, along
 * with the skill's turn gauge. Each builder makes a canvas, hangs its banners on it and lays out
 * the states of one animator. Present gives a state the banner's way in, its way out or both, so a
 * banner can stay up over several states. Triggers from the canvas classes move the animator on
 * where a state does not simply run out.
 */
#include "content/hud/hud_parts.h"
#include "content/hud/hud_screens.h"
#include "content/ui/ui.h"
#include "data/unit_data.h"
#include "engine/draw/particles.h"
#include "flow/screens/lumivex_canvas.h"
#include "flow/screens/mode_skill_canvas.h"
#include "flow/screens/shuffle_canvas.h"
#include "skills/skill.h"
#include "stage/stage_manager.h"

namespace hx {
namespace {

using ui::Hue;

constexpr float sweep = 0.3f;
// How far the rider is shifted to either side at the start and end of its ride.
constexpr float offScreen = 1300;

// A strip across the screen, and what rides along it.
struct Banner {
    Node strip;
    Node rider;
};

Banner AddBanner(Node root, Picture cloth, float height = 160) {
    // The anchors span the parent's width and the size adds 8 to it, so the strip reaches past
    // both edges on a screen of any width.
    const Node strip = root.Child("Banner").Anchors({0, 0.5f}, {1, 0.5f}).Size({8, height}).At({0, 40}).Hidden();
    ui::Image(strip, cloth).Named("Cloth").Stretch();
    strip.Child("Glitter").Add<Particles>(ParticleStyle{.pictures = {"fx_spark"},
                                                        .colors = {white, ui::paleGold},
                                                        .rate = 26,
                                                        .loops = true,
                                                        .area = {1100, height - 50},
                                                        .size = {14, 34},
                                                        .speed = {60, 160},
                                                        .direction = {180},
                                                        .sizeOverLife = {{0, 0}, {0.3f, 1}, {1, 0}}});
    // The rider is a sibling of the cloth, so that the cloth's vertical squeeze leaves the text
    // and pictures alone.
    return {strip, strip.Child("Rider")};
}

// The strip unrolls and its rider sweeps in from the right; a state that `leaves` ends by undoing both.
AnimState& Present(AnimState& state, const Banner& banner, bool enters, bool leaves) {
    const Node cloth = banner.strip.Find("Cloth");
    const float end = state.length;
    // A state that does not enter takes over a banner in place, so it starts with the cloth open
    // and the rider at 0.
    Curve unroll{{0, enters ? 0.0f : 1.0f}};
    Curve ride{{0, enters ? offScreen : 0}};
    if (enters) {
        unroll.keys.push_back({sweep * 0.6f, 1, Ease::OutBack});
        ride.keys.push_back({sweep, 0, Ease::OutCubic});
    }
    // The first key of each pair repeats the resting value, which holds the banner still until its
    // exit. With a length of 1.3 the rider arrives at 0.3, waits until 1.0 and is gone at 1.3. A
    // state that does both needs at least two sweeps, or its keys would run out of order.
    if (leaves) {
        unroll.keys.insert(unroll.keys.end(), {{end - sweep / 2, 1}, {end, 0, Ease::InQuad}});
        ride.keys.insert(ride.keys.end(), {{end - sweep, 0}, {end, -offScreen, Ease::InCubic}});
        // Without this the strip stays shown for the state that follows.
        state.Hide(banner.strip, end);
    }
    return state.Show(banner.strip)
        .Key(cloth, Prop::ScaleY, unroll)
        .Key(banner.rider, Prop::ShiftX, ride)
        .Call(0, &OneShotAnimator::KeepFps60, end);
}

Banner AddHeadline(Node root, Picture cloth, const std::string& textId, Picture emblem) {
    const Banner banner = AddBanner(root, cloth);
    ui::Label(banner.rider, textId, ui::Golden(76)).Size({470, 120}).At({0, 2});
    // The emblems sway in mirror image. Their inner edges lie at 292 - 46 = 246, clear of the
    // label, which ends at 235.
    for (const float side : {-1.0f, 1.0f})
        anim::Sway(ui::Icon(banner.rider, emblem, 92).At({side * 292, 0}), side * 10, 0.8f);
    return banner;
}

ParticleStyle Confetti() {
    ParticleStyle style{.pictures = {"fx_confetti", "fx_star"},
                        .colors = {},
                        .burst = 90,
                        .duration = 0,
                        .area = {500, 60},
                        .life = {1.2f, 2},
                        .size = {18, 32},
                        .speed = {400, 1300},
                        .direction = {30, 150},
                        .rotation = {0, 360},
                        .spin = {-400, 400},
                        .gravity = {0, -900},
                        .drag = 0.85f};
    // The colours are filled in here because the style takes finished ones, not hues.
    for (const Hue hue : {Hue::Red, Hue::Green, Hue::Blue, Hue::Yellow, Hue::Purple})
        style.colors.push_back(ui::LightOf(hue));
    return style;
}

// The node that is placed by screen shape and the gauge that pops in are separate, so the
// animation does not overwrite the layout's scale. The overlay gets the parts that change in play.
Node AddTurnGauge(Node root, ModeSkillCanvas& overlay) {
    const Node place = HudPanel(root, "Turns", Anchor::bottom, Side::Left).Child("Place");
    ui::ByAspect(place, {.position = {-276, 60}, .scale = 0.7f}, {.position = {0, -220}, .scale = 1.3f});
    const Node gauge = place.Child("Gauge").Hidden();
    anim::Spin(ui::Image(gauge, "fx_rays", {250, 250})).Get<Image>().color = ui::gold;
    ui::Image(gauge, "turn_ring");
    overlay.turnGauge = ui::Image(gauge, "turn_fill");
    overlay.turnGauge->fill = Image::Fill::Radial;
    // Starts empty; the overlay owns the amount from here on.
    overlay.turnGauge->fillAmount = 0;
    overlay.partitions = gauge.Child("Partitions");
    overlay.partitionCopy = {"Partition", [](Node mark) { mark.Add<Image>("turn_partition").SetNativeSize(); }};
    overlay.imgTurnUnit = anim::Pulse(ui::Icon(gauge, "icon_star", 98));
    return gauge;
}

}  // namespace

void BuildShuffle(Node root) {
    // Shares order 20 with the clear banners, above the mode skill's 15.
    ui::Screen(root, SortingLayer::HudEffect, 20);
    root.Add<ShuffleCanvas>();
    const Banner banner = AddHeadline(root, "banner_blue", "ui.Banner_Shuffle", "item_shuffle");
    // The blocks gather in the middle of the board, which should stay in view.
    banner.strip.At({0, 250});
    anim::EndOneShot(Present(anim::OneShot(root).State("Shuffle", 1.3f), banner, true, true));
}

void BuildLumivex(Node root) {
    ui::Screen(root, SortingLayer::HudEffect, 20);
    root.Add<LumivexCanvas>();
    root.Child("Confetti").Add<Particles>(Confetti());
    const Banner clear = AddHeadline(root, "banner_red", "ui.Banner_Clear", "star_on");
    const Banner bonus = AddHeadline(root, "banner_purple", "ui.Banner_Bonus", "item_wand");

    auto& animator = anim::OneShot(root);
    // The clear banner enters but does not leave, so it is still up in ClearIdle.
    Present(animator.State("Clear", 1.2f), clear, true, false).Then("ClearIdle");
    // Tells the canvas that the banner has arrived, then waits for its answer. TrgBonus leads
    // through GiveWay to the bonus banner, and TrgClearOut ends the show without one.
    animator.State("ClearIdle")
        .Call(0, &OneShotAnimator::EventTrigger, LumivexCanvas::TrgClearIdle)
        .On(LumivexCanvas::TrgBonus, "GiveWay")
        .On(LumivexCanvas::TrgClearOut, "ClearOut");
    // ClearOut and GiveWay look the same and differ only in the state they lead to.
    Present(animator.State("ClearOut", sweep), clear, false, true).Then("Waiting");
    Present(animator.State("GiveWay", sweep), clear, false, true).Then("Bonus");
    Present(animator.State("Bonus", 1.2f), bonus, true, true).Then("Waiting");
    animator.State("Waiting").Tag(OneShotAnimator::waitLoopTag);
}

void BuildModeSkill(Node root) {
    ui::Screen(root, SortingLayer::HudEffect, 15);
    auto& overlay = root.Add<ModeSkillCanvas>();
    const Node gauge = AddTurnGauge(root, overlay);

    const Banner banner = AddBanner(root, "banner_purple", 220);
    anim::Spin(ui::Image(banner.rider, "fx_rays", {460, 460}).At({-200, 30}), 40).Get<Image>().color = ui::paleGold;
    // Starts without a picture, as the unit is known only once a skill is activated.
    overlay.imgUnit = ui::Icon(banner.rider, {}, 340).At({-200, 40});
    auto& title = ui::Text(banner.rider, "", ui::Golden(54)).Size({380, 70}).At({146, 50}).Get<Label>();
    auto& description =
        ui::Wrapped(ui::Text(banner.rider, "", ui::Outlined(24)), {380, 100}).At({146, -36}).Get<Label>();

    auto& animator = anim::OneShot(root);
    // An empty first state, which keeps the banner from playing as soon as the screen is built.
    // Only TrgRestart leads out of it.
    animator.State("Made");
    Present(animator.State("CutIn", 1.5f), banner, true, true)
        .OnEnter([&title, &description] {
            // Read on each entry, so a restart shows the unit of that moment. Without a unit the
            // former texts stay.
            const UnitDataPtr unit = StageManager::Instance()->GetActivatedModeSkillUnitData();
            if (!unit) return;
            title.text = unit->unitName;
            description.text = unit->skillData->description;
        })
        .Then("Gauge");
    // The two events fire in this order, at 0 and at 0.1 seconds, while the gauge is still popping
    // in.
    anim::PopIn(animator.State("Gauge", 0.25f), gauge, 0, 0.25f)
        .Show(gauge)
        .Call(0, &OneShotAnimator::EventTrigger, ModeSkillCanvas::ユニット差し替えイベント)
        .Call(0.1f, &OneShotAnimator::EventTrigger, ModeSkillCanvas::ターンゲージ差し替えイベント)
        .Then("Waiting");
    animator.State("Waiting").Tag(OneShotAnimator::waitLoopTag);
    // Works from any state, so a new skill can cut in while the last one is still showing.
    animator.OnAny(ModeSkillCanvas::TrgRestart, "CutIn");
}

}  // namespace hx
