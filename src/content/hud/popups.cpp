/*
 * Builds three short-lived effects: a star that flies to a goal, a number that rises from a match,
 * and a word of praise. Each builder puts a controller component on the root, gives it its timing
 * or end points, and adds an animator whose single state plays alongside it. Where the controller
 * and the animator share a duration, it comes from one value, so that movement and looks end
 * together.
 */
#include "content/fx.h"
#include "content/hud/hud_parts.h"
#include "content/ui/ui.h"
#include "engine/core/random.h"
#include "flow/screens/score_effect_canvas.h"
#include "framework/number.h"
#include "stage/norma_effect.h"

namespace hx {

void BuildGoalParticle(Node root) {
    // Shared by the controller, the trail and the animation. Changing it in one place alone would
    // make the star shrink before it arrives or hang about afterwards.
    constexpr float flight = 0.55f;
    root.Add<NormaEffect>().normaParticleData = {Ease::InOutQuad, flight, 0.25f};
    const Node canvas = ui::InWorld(root.Child("Canvas"), SortingLayer::HudEffect);
    canvas.Child("Trail").Add<Particles>(ParticleStyle{.pictures = {"fx_spark"},
                                                       .colors = {white, ui::paleGold},
                                                       .rate = 40,
                                                       .duration = flight,
                                                       .radius = 6,
                                                       .life = {0.15f, 0.25f},
                                                       .size = {14, 26},
                                                       .speed = {10, 50}});
    const Node star = ui::Icon(canvas, "star_small_on", 44);
    ui::Image(star, "fx_glow", {84, 84}).Alpha(0.5f).Get<Image>().material.blend = Blend::Additive;

    // The swerve keeps the particles of one move apart.
    const float swerve = Random::Looks().Range(-70.0f, 70.0f);
    // The swerve moves the canvas inside the root, so it adds to the root's own path. It peaks at
    // 40% of the flight, 0.22 seconds, and is back to 0 at 0.55, so the star still ends on its
    // target; the last 0.1 seconds shrink it away. ShiftX is in world units here, hence the
    // division.
    root.Add<Animator>()
        .State("Flight", flight + 0.1f)
        .Key(star, Prop::Scale, {{0, 0.3f}, {0.15f, 1.15f, Ease::OutBack}, {flight, 0.8f}, {flight + 0.1f, 0}})
        .FromTo(star, Prop::Rotation, 0, swerve * 5, Ease::Linear)
        .Key(canvas, Prop::ShiftX, {{0, 0}, {flight * 0.4f, swerve / pixelsPerUnit, Ease::OutQuad}, {flight, 0}});
}

void BuildScorePopup(Node root, bool isBonus) {
    const Node mover = root.Child("Mover");
    // Over the units of a match and the shards, which are in the air just when it appears.
    const Node canvas = ui::InWorld(mover.Child("Canvas"), SortingLayer::Effect, 2000);
    const Node number = isBonus ? ui::Number(canvas, ui::Digits::Gold, 54) : ui::Number(canvas, ui::Digits::White, 40);
    auto& popup = root.Add<ScoreEffectCanvas>();
    popup.moveObject = mover;
    popup.number = number;
    // The fade below starts at 0.55 and takes 0.3, which ends exactly at this 0.85. A shorter time
    // would cut the fade off.
    popup.消滅時間 = 0.85f;
    popup.endPos = {0, 0.6f};
    anim::FadeOut(anim::PopIn(root.Add<Animator>().State("Rise", popup.消滅時間), number, 0, 0.2f), number, 0.55f,
                  0.3f);
}

void BuildPraise(Node root) {
    ui::Screen(root, SortingLayer::HudEffect, 10);
    auto& praise = root.Add<ChainEffectCanvas>();
    praise.startPos = {0, 120};
    praise.endPos = {0, 190};

    // The glow stays still at 60% of the way from start to end: 120 + 0.6 * 70 = 162.
    const Node glow = ui::Image(root, "fx_glow", {760, 300}).At(Lerp(praise.startPos, praise.endPos, 0.6f));
    glow.Get<Image>().color = ui::plum.WithAlpha(0.7f);
    ParticleStyle sparks = fx::Sparks(24, ui::gold, 620);
    sparks.area = {320, 40};
    root.Child("Sparks").At(praise.startPos).Add<Particles>(sparks);
    // The text and the image are both created empty on the same root and get the same motion, so
    // either can carry the praise.
    const Node text = ui::Text(root, "", ui::Golden(92)).Size({660, 0});
    const Node image = ui::Image(root, {}, {600, 180});
    image.Get<Image>().preserveAspect = true;

    // The length is the component's own value, so the component has to be added before the
    // animator.
    AnimState& state = root.Add<Animator>().State("Praise", praise.消滅時間);
    state.Key(root, Prop::Alpha, {{0, 0}, {0.08f, 1}, {0.75f, 1}, {1, 0}});
    for (const Node word : {text, image})
        anim::PopIn(state, word).FromTo(word, Prop::Rotation, -2, 4, Ease::OutElastic);
}

}  // namespace hx
