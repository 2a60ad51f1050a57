/*
 * Plays a short flourish over a set of blocks, one script for each of four registered names. There
 * is no run-up: each script flashes its blocks at time 0, and the props then act and die away
 * within about a second. Three of the scripts draw on.head over every block, while MoonEnvoy reads
 * on.detail instead to single one out. Props made later cover earlier ones, so the order of the
 * calls is also the drawing order.
 */
#include "content/skills/staging.h"

namespace hx {
namespace {

using namespace fx;

// Each new puppet drops on its strings, which are then drawn up.
void PuppetShow(const Flourish& on) {
    constexpr float stringLength = 1.25f;
    const Show show(1.2f);
    show.Veil({0, 0.55f});
    for (const Vec2 cell : on.places) {
        show.Hit(0, cell);
        show.Burst(0, cell, Sparks(6, ui::gold));
        // The bar is the point that both the puppet and its cross swing from, so both are placed
        // here and not on the cell.
        const Vec2 bar = cell + Vec2{0, stringLength};
        // The pivot is in pixels of the unscaled picture, so it is divided by the size that Size
        // then multiplies in: 1.25 / 1.15 * 1.15 leaves the head 1.25 below the bar, on its cell.
        // Change both 1.15s together.
        show.Prop(on.head, bar)
            .Pivot({0, stringLength * pixelsPerUnit / 1.15f})
            .Size(1.15f)
            .Angle(24)
            .FadeIn(0, 0.08f)
            .Turn({0, 0.7f}, 0, Ease::OutElastic)
            .FadeOut(0.6f);
        // Starts at the same angle and makes the same turn as the puppet, or the strings would
        // part from it. It is drawn up from 0.5, while the puppet starts to fade at 0.6.
        Actor& cross = show.Prop("prop_strings", bar).Pivot({0, 48}).Angle(24).FadeIn(0, 0.08f);
        cross.Turn({0, 0.7f}, 0, Ease::OutElastic)
            .Move({0.5f, 0.85f}, bar + Vec2{0, 1.5f}, Ease::InBack)
            .FadeOut(0.65f);
    }
    show.Sound(0, "flourish_puppet");
}

// He streaks by on his cloud, and his copies step out of puffs of smoke.
void HundredMonkeys(const Flourish& on) {
    const Show show(1.4f);
    show.Veil({0, 0.5f});
    for (const Vec2 cell : on.places) {
        show.Hit(0, cell);
        show.Burst(0, cell, Smoke(7));
        // Hop and turn share a span, and the turn is a full 360, so each copy lands upright.
        show.Prop(on.head, cell)
            .Size(1.15f)
            .PopIn(0.05f)
            .Hop({0.05f, 0.5f}, 0.6f)
            .Turn({0.05f, 0.5f}, 360)
            .FadeOut(0.55f);
        show.Prop("prop_cloud", cell + Vec2{0, -0.42f}).PopIn(0, 0.12f).Squash(0.5f).PopOut(0.6f);
    }
    // Made after the loop, so that he passes in front of the copies and their clouds. He fades
    // from 0.65, before his leap ends at 0.85, and so is never seen to stop.
    Actor& king = show.Prop("unit_goku.2", {-3.2f, 2.8f}).Size(0.62f).Angle(-10).PopIn(0, 0.12f);
    king.Leap({0, 0.85f}, {3.4f, 3}, -1).FadeOut(0.65f);
    show.Trail({0, 0.7f}, king, Puffs(ui::paleGold, 50));
    show.Sound(0, "flourish_poof");
}

// The mallet bounces off each block, and luck spills out.
void LuckyMallet(const Flourish& on) {
    const Show show(1.1f);
    show.Veil({0, 0.45f});
    for (const Vec2 cell : on.places) {
        // Puts the mallet on the side towards the middle of the board: for a cell at x = 2 it is
        // at 1.05, for one at -2 at -1.05. A cell at 0 counts as right.
        const float side = SideOf(cell);
        show.Hit(0, cell);
        show.Light("fx_rays", cell, ui::gold).Size(1.3f).PopIn(0).Turn({0, 0.8f}, 70, Ease::Linear).FadeOut(0.5f);
        // Swells past its size to 1.5, then settles towards 1.1 while it fades.
        show.Prop(on.head, cell)
            .Size(0.3f)
            .Grow({0.05f, 0.35f}, 1.5f)
            .Grow({0.45f, 0.65f}, 1.1f, Ease::InOutSine)
            .FadeOut(0.6f);
        Actor& mallet =
            show.Prop("prop_mallet", cell + Vec2{-0.95f * side, 0.6f}).Pivot({-16, -36}).Size(1.8f).Face(side);
        mallet.Angle(-66).Turn({0.05f, 0.4f}, 20, Ease::OutBack).PopOut(0.55f);
        show.Burst(0, cell, Scatter({"mech_coin_1", "fx_star"}, 8, 42, 640));
    }
    show.Sound(0, "flourish_mallet");
}

// A moonbeam falls on the block that the group gathers on.
void MoonEnvoy(const Flourish& on) {
    constexpr Rgba moonlight = Rgba::Hex(0xfff4c0);
    // The detail is an index into the places and must be below their number.
    const Vec2 chosen = on.places.at(on.detail);
    // The moon stands 2.4 towards the other side, so the beam falls at a slant: a block at x = 1.5
    // has it at -0.9, one at -2 at 0.4.
    const Vec2 moon{chosen.x - 2.4f * SideOf(chosen), 2.9f};
    const Show show(1.5f);
    show.Veil({0, 0.65f}, Rgba::Hex(0x141452));
    // All blocks flash, but only the chosen one gets the beam, the mark and the rising sparks.
    for (const Vec2 cell : on.places) show.Hit(0, cell, moonlight);
    show.Light("fx_glow", moon, moonlight.WithAlpha(0.6f)).Size(4.5f).FadeIn(0).FadeOut(0.7f);
    show.Beam({0, 0.9f}, moon, chosen, 1.8f, moonlight.WithAlpha(0.45f));
    show.Mark({0, 0.8f}, chosen, moonlight);
    show.Prop("prop_moon", moon).Size(2.2f).PopIn(0).FadeOut(0.7f, 0.3f);
    Actor& princess = show.Prop("unit_kaguya.2", moon + Vec2{-0.7f * SideOf(chosen), -0.7f}).Size(0.5f).FadeIn(0.05f);
    princess.Hover(0.08f, 1).FadeOut(0.7f, 0.3f);
    show.Stream({0, 0.6f}, chosen, Rising({"fx_spark"}, 30, 40, {120, 80}));
    show.Sound(0, "flourish_moon");
}

}  // namespace

void AddSummonEffects(Templates& templates) {
    templates.Add("Flourish_Pino", OnBlocks(PuppetShow));
    templates.Add("Flourish_Goku", OnBlocks(HundredMonkeys));
    templates.Add("Flourish_Issun", OnBlocks(LuckyMallet));
    templates.Add("Flourish_Kaguya", OnBlocks(MoonEnvoy));
}

}  // namespace hx
