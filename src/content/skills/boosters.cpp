/*
 * Stages the three booster items. Hammer and Wand act on the first aimed cell and are registered
 * through Effect, with cues taken from the same constants that time their shows. The shuffle has
 * its own builder, because its whirlwind covers the board and takes its length from the authored
 * shuffle timing.
 */
#include "content/skills/staging.h"
#include "framework/common_effects.h"

namespace hx {
namespace {

using namespace fx;

constexpr float hammerHit = 0.42f;
constexpr float wandTouch = 0.55f;

// It is drawn back, and comes down with its face on the cell.
void Hammer(const Places& cells) {
    const Vec2 cell = cells.at(0);
    const float side = SideOf(cell);
    const Show show(hammerHit + 0.6f);
    show.Veil({0, hammerHit - 0.1f}, ui::night, 0.4f);
    show.Mark({0, hammerHit}, cell);
    // Offset, pivot and turns are all mirrored by the side of the cell, so one set of numbers
    // serves both halves of the board.
    Actor& hammer = show.Prop("item_hammer", cell + Vec2{-1.12f * side, 0.55f}).Pivot({-24, -28}).Size(2.3f).Face(side);
    // PopIn has to come before From, as it counts from the start of the show. The turns after it
    // count from the hit: -0.38 is 0.04 in the show, -0.1 is 0.32, and the blow lands at 0.42.
    hammer.PopIn(0, 0.15f)
        .From(hammerHit)
        .Turn({-0.38f, -0.1f}, 62, Ease::OutCubic)
        .Turn({-0.1f, 0}, -52, Ease::InQuad);
    hammer.Turn({0.07f, 0.25f}, -20, Ease::OutQuad).PopOut(0.22f);
    show.Hit(hammerHit, cell);
    show.Ring(hammerHit, cell, white, 2.6f);
    show.Burst(hammerHit, cell, Sparks(14, ui::gold, 700));
    show.Shake(hammerHit, 0.1f);
}

// It draws a circle of sparks, and touches the block with its star.
void Wand(const Places& cells) {
    constexpr Rgba pink = Rgba::Hex(0xffb3e0);
    const Vec2 cell = cells.at(0);
    const Show show(wandTouch + 0.7f);
    show.Veil({0, wandTouch}, ui::night, 0.4f);
    show.Mark({0, wandTouch}, cell, pink);
    show.Light("fx_glow", cell, pink.WithAlpha(0.5f)).Size(3).FadeIn(0, wandTouch).FadeOut(wandTouch);
    Actor& wand =
        show.Prop("item_wand", cell + Vec2{0, 1.7f}).Pivot({10, 10}).Size(2).Face(SideOf(cell)).PopIn(0, 0.15f);
    // The wand starts 1.7 above the cell, and the spiral closes that distance to zero exactly at
    // wandTouch. From comes last, so that only the retreat below counts from the touch.
    wand.Spiral({0, wandTouch}, cell, -1.4f * SideOf(cell)).Rock(14, 0.37f).From(wandTouch);
    wand.Move({0.03f, 0.3f}, cell + Vec2{-0.5f * SideOf(cell), 0.9f}, Ease::OutCubic).PopOut(0.18f);
    show.Trail({0, wandTouch}, wand, Glitter(pink, 110));
    show.Hit(wandTouch, cell, pink);
}

// The burst waits for the blocks to come in and to stay, read from the authored timing so that a
// retuned shuffle carries the show with it.
float GatherSeconds() {
    const CommonEffects& timing = CommonEffects::Authored();
    return timing.shuffleInDuration + timing.shuffleStayDuration;
}

// A whirlwind sweeps the blocks together, and bursts as they fly apart.
void Whirlwind(const Places&) {
    constexpr int gusts = 6;
    const float burst = GatherSeconds();
    const Show show(burst + 0.7f);
    for (int i = 0; i < gusts; ++i) {
        const Rgba color = LightOf(Block::Color(i));
        // Six stars start 60 degrees apart and circle inward together, to meet in the middle at
        // the burst.
        Actor& star = show.Prop("fx_star", Direction(360 * float(i) / gusts) * 3.6f).Tint(color).Size(1.4f).PopIn(0);
        // A fade of zero seconds is a cut: both of its keys fall on the burst.
        show.Trail({0, burst}, star.Spiral({0, burst}, {}, -1).FadeOut(burst, 0), Glitter(color, 70));
    }
    show.Light("fx_rays", {}, ui::paleGold)
        .Size(2)
        .PopIn(0.2f)
        .Turn({0, burst + 0.4f}, -300, Ease::Linear)
        .FadeOut(burst);
    show.Prop("item_shuffle", {}).Size(2).PopIn(0.15f).Turn({0.15f, burst}, -360).PopOut(burst);
    show.Ring(burst, {}, white, 7);
    show.Burst(burst, {}, Sparks(24, ui::gold, 1300));
}

void BuildShuffle(Node root) {
    // The screen's end also includes the time in which the blocks fly out, which follows the
    // burst.
    AddParts(root, {.screen = Cues{.end = GatherSeconds() + CommonEffects::Authored().shuffleOutDuration}});
    OnAimed(root, Whirlwind);
}

}  // namespace

void AddBoosterEffects(Templates& templates) {
    // The hit is cued at 0.40, slightly ahead of the hammer's landing at 0.42, and the end follows
    // at 0.54.
    templates.Add("Skill_ItemHammer",
                  Effect({.objects = {{.hit = hammerHit - 0.02f, .end = hammerHit + 0.12f}}}, Hammer));
    templates.Add("Skill_ItemWand", Effect({.objects = {{.hit = wandTouch, .end = wandTouch + 0.2f}}}, Wand));
    templates.Add("Skill_ItemShuffle", BuildShuffle);
}

}  // namespace hx
