/*
 * Builds the screen that announces a stage: a dark veil, a band across the middle, and a card with
 * the goals and the stage plate. One state machine drives it. "Entering" runs on into "Shown",
 * which holds until TrgOut, and "Leaving" takes the parts away and ends the one-shot.
 */
#include "content/screens/front_parts.h"
#include "content/screens/front_screens.h"
#include "flow/screens/norma_inject.h"
#include "flow/screens/stage_start_canvas.h"
#include "framework/sound.h"

namespace hx {

void BuildStageStart(Node root) {
    ui::Screen(root, SortingLayer::Screen).Add<StageStartCanvas>();
    const Node veil = ui::Backdrop(root, 0.45f);
    const Node band = ui::Image(root, "banner_purple", {40, 300}).Anchors({0, 0.5f}, {1, 0.5f});
    const Node card = root.Child("Card");
    ui::Twinkles(card, {700, 260}, 8);
    ui::Image(card, "panel", {548, 216}).At({0, -6});
    ui::GoalWell(card, root.Add<NormaInject>()).At({0, -4});
    ui::StagePlate(card, root).At({0, 146}).Scale(1.3f);
    anim::Bob(ui::Image(card, "hud_witch_cheer").At({262, 196}));

    auto& animator = anim::OneShot(root);
    // The band is open by 0.22 s, while the card is still sliding in; the card comes to rest at
    // 0.45 s, exactly as the state ends.
    anim::FadeIn(animator.State("Entering", 0.45f), veil)
        .Key(band, Prop::ScaleY, {{0, 0}, {0.22f, 1, Ease::OutBack}})
        .Key(card, Prop::ShiftX, {{0.05f, 1200}, {0.45f, 0, Ease::OutCubic}})
        .Call(0, &OneShotAnimator::KeepFps60, 0.5f)
        .Call(0, [] { PlayOneShot(Sound::スライドイン); })
        .Then("Shown");
    animator.State("Shown").Tag(OneShotAnimator::waitLoopTag).On("TrgOut", "Leaving");
    // The order is reversed on the way out: the card is gone by 0.25 s and the band closes last,
    // at 0.3 s.
    anim::EndOneShot(anim::FadeOut(animator.State("Leaving", 0.3f), veil, 0.1f))
        .Key(card, Prop::ShiftX, {{0, 0}, {0.25f, -1200, Ease::InCubic}})
        .Key(band, Prop::ScaleY, {{0.15f, 1}, {0.3f, 0, Ease::InQuad}})
        .Call(0, &OneShotAnimator::KeepFps60, 0.3f)
        .Call(0, [] { PlayOneShot(Sound::スライドアウト); });
}

}  // namespace hx
