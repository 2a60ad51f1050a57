/*
 * Plays the match skill around two moments: matchLit at 0.32, when the match catches, and
 * matchBurn at 0.9, when the flames take hold of the cells. One match and one large flame share
 * the point head, and from there a small flame leaps to each cell. The cues at the end use the
 * same constants, so sound and hit follow the picture.
 */
#include "content/skills/staging.h"

namespace hx {
namespace {

using namespace fx;

constexpr Rgba ember = Rgba::Hex(0xffa23c);

constexpr float matchLit = 0.32f;
constexpr float matchBurn = 0.9f;

Actor& Flame(const Show& show, Vec2 place) {
    // The pivot lies below the picture's middle, so a flame grows and shrinks from its foot.
    return show.Prop({"prop_flame_a", "prop_flame_b"}, place).Pivot({0, -26});
}

// A match is struck in the dark, and its flame leaps to the blocks.
void MatchLight(const Places& cells) {
    constexpr Vec2 head{0.2f, 0.3f};
    const Show show(matchBurn + 0.9f);
    show.Veil({0, matchBurn}, ui::night, 0.68f);

    // The pivot is near the top of the match, so it is the tip that travels to head and that the
    // match turns about.
    Actor& match = show.Prop("prop_match", head + Vec2{-2.2f, -0.7f}).Pivot({0, 46}).Size(2).Angle(50).PopIn(0, 0.12f);
    match.Move({0.1f, matchLit}, head, Ease::InCubic).Turn({0.1f, matchLit + 0.1f}, -18).FadeOut(matchBurn - 0.15f);
    show.Trail({0.18f, matchLit}, match, Glitter(ember, 160));
    Flame(show, head).Size(2).PopIn(matchLit, 0.14f).PopOut(matchBurn - 0.2f);
    show.Light("fx_glow", head, ember).Size(6).PopIn(matchLit).FadeOut(matchBurn - 0.2f, 0.3f);

    for (const Vec2 cell : cells) {
        const Span leap{matchLit + 0.15f, matchBurn - 0.06f};
        show.Mark({matchLit, matchBurn}, cell, ember);
        // Aims a little under the cell's centre because a flame is placed by its foot. It leaps
        // from 0.47 to 0.84 and so has landed shortly before the hit.
        Actor& flame = Flame(show, head).Size(0.7f).PopIn(leap.from, 0.1f).Leap(leap, cell - Vec2{0, 0.15f}, 1);
        // Counted from matchBurn, the negative start lets the flame swell from 0.86, just ahead of
        // the hit.
        flame.From(matchBurn).Grow({-0.04f, 0.12f}, 1.6f).PopOut(0.22f, 0.2f);
        show.Trail(leap, flame, Glitter(ember, 30));
        show.Hit(matchBurn, cell, ember);
        show.Stream({matchBurn, matchBurn + 0.25f}, cell, Rising({"prop_flame_a"}, 24, 40, {70, 40}));
    }
}

}  // namespace

void AddWinterEffects(Templates& templates) {
    templates.Add("Skill_Matchgirl", Effect({.screen = Cues{.sound = matchLit - 0.05f, .end = matchBurn + 0.25f},
                                             .objects = {{.hit = matchBurn, .end = matchBurn + 0.25f}}},
                                            MatchLight));
}

}  // namespace hx
