/*
 * Shows a clock for a skill that counts down turns, and its finale. BuildClock sets up the screen
 * node, whose minute hand follows the countdown from frame to frame while the Ticking state loops.
 * TrgAttack moves it on to Striking, which hides the face and has Midnight carry on with show
 * props from the same place and angle.
 */
#include <cmath>

#include "content/anim.h"
#include "content/hud/hud_parts.h"
#include "content/skills/staging.h"
#include "content/ui/ui.h"
#include "engine/core/time.h"
#include "skills/skill_effect_controller.h"
#include "stage/stage_manager.h"

namespace hx {
namespace {

using namespace fx;

// Degrees per turn left, a twelfth of the dial. MinuteAngle adds one turn to the countdown: 2
// gives 90 degrees and 0 still gives 30, so the last step is left for Midnight.
constexpr float minutesTurn = 30;
constexpr float midnight = 0.55f;
constexpr float gone = midnight + 0.75f;

// Five minutes to midnight for every turn that is left.
float MinuteAngle() { return minutesTurn * float(StageManager::Instance()->GetModeSkillFinishCountdown() + 1); }

// The clock flies from its place to the middle of the stage, and strikes.
void Midnight(const Object& face, float minuteAngle) {
    constexpr Vec2 middle{0, 0.3f};
    // The props take over from a face laid out as UI, so its world place and scale are read here
    // and given to them.
    const Affine placed = face.ToWorld();
    const Show show(gone + 0.5f);
    show.Veil({0, gone - 0.2f}, Rgba::Hex(0x141452));
    show.Light("fx_rays", middle, ui::paleGold)
        .Size(3.4f)
        .PopIn(midnight)
        .Turn({0, gone}, 40, Ease::Linear)
        .FadeOut(gone - 0.25f);
    // The three layers get identical motion and so stay stacked as one clock. Returning the actor
    // lets the minute hand add its own turn.
    const auto bring = [&](Picture picture) -> Actor& {
        Actor& part = show.Prop(picture, placed.origin).Size(placed.Scale() * pixelsPerUnit).Rock(1.5f, 0.3f);
        return part.Move({0, 0.35f}, middle, Ease::OutCubic)
            .Grow({0, 0.35f}, 1.7f)
            .Squash(midnight, 0.1f)
            .PopOut(gone - 0.2f);
    };
    bring("prop_clock");
    bring("prop_clock_hour");
    // Angle replaces the curve and must come before Turn. The hand waits until 0.3 and reaches
    // twelve at 0.55, as the rings begin.
    bring("prop_clock_minute").Angle(minuteAngle).Turn({0.3f, midnight}, 0, Ease::InBack);
    // The rings start at 0.55, 0.77 and 0.99, before the clock is gone at 1.3.
    for (const float echo : {0.0f, 0.22f, 0.44f}) show.Ring(midnight + echo, middle, ui::paleGold, 8);
    show.Burst(gone - 0.05f, middle, Sparks(22, Rgba::Hex(0x9fe4ff), 900));
    show.Burst(gone - 0.05f, middle, Scatter({"prop_slipper"}, 1, 150, 400));
    show.Shake(midnight, 0.07f);
}

// It stands near the gauge of turns, and its long hand creeps up to midnight.
void BuildClock(Node root) {
    const Node clock = ui::Screen(root.Child("Clock"), SortingLayer::HudEffect, 14);
    root.Add<SkillEffectController>().skillEffects.push_back(clock);
    const Node place = HudPanel(clock, "Panel", Anchor::bottom, Side::Left).Child("Place");
    ui::ByAspect(place, {.position = {282, 76}, .scale = 0.56f}, {.position = {122, -326}, .scale = 0.52f});
    const Node face = ui::Image(place, "prop_clock");
    ui::Image(face, "prop_clock_hour");
    const Node hand = ui::Image(face, "prop_clock_minute").Rotate(MinuteAngle());
    // The exponential makes the easing independent of the frame rate. After 0.1 seconds about 45
    // percent of the gap is left, whether that was one frame or ten.
    hand->EveryFrame([hand] { hand->rotation = Lerp(MinuteAngle(), hand->rotation, std::exp(-8 * Time::Delta())); });

    Animator& animator = anim::OneShot(clock);
    anim::PopIn(animator.State("Appear", 0.4f), face, 0, 0.4f).Then("Ticking");
    animator.State("Ticking", 1)
        .Loop()
        .Key(face, Prop::Rotation, {{0, -3}, {0.5f, 3}, {1, -3}})
        .On("TrgAttack", "Striking");
    // Midnight gets the angle the hand shows at that moment, not the one it is heading for, so the
    // flying clock goes on without a jump.
    anim::EndOneShot(animator.State("Striking", gone - 0.2f))
        .OnEnter([face, hand] { Midnight(*face, hand->rotation); })
        .Hide(face)
        .Call(midnight, &OneShotAnimator::EventTrigger, "TrgSE");
}

}  // namespace

void AddClockEffect(Templates& templates) { templates.Add("Skill_CinderellaTime", BuildClock); }

}  // namespace hx
