/*
 * Plays the hunter's shot around two moments: hunterShot at 0.62, when the gun goes off, and
 * hunterHit at 0.82, when every cork lands. The hunter is placed by the centre of all the cells,
 * while sights, cork and burst are made for each cell. The cues are set from the same constants.
 */
#include "content/skills/staging.h"
#include "skills/units/rearrangements.h"

namespace hx {
namespace {

using namespace fx;

constexpr float hunterShot = 0.62f;
constexpr float hunterHit = 0.82f;

// The sights wander in and lock, and the popgun sends a cork to each.
void HuntersShot(const Places& cells) {
    constexpr Rgba alarm = Rgba::Hex(0xff6a70);
    const Show show(hunterHit + 0.7f);
    const Vec2 middle = CentreOf(cells);
    // The hunter stands across from the targets: a centre at x = 1 gives a grip at -2.1. He is at
    // the bottom, unless the centre is below -1. The grip can therefore never coincide with the
    // centre, which normalize could not handle.
    const float side = -SideOf(middle);
    const Vec2 grip{2.1f * side, middle.y < -1 ? 2.1f : -2.9f};
    const Vec2 aim = glm::normalize(middle - grip);
    const Vec2 muzzle = grip + aim * 1.9f;
    // Face mirrors the gun, so its angle is taken as if it pointed right: on the right side, an
    // aim of (-0.8, 0.6) becomes (0.8, 0.6), about 37 degrees.
    const float angle = AngleOf({-side * aim.x, aim.y});
    show.Veil({0, hunterHit});

    show.Prop("unit_akazukin.2", grip + Vec2{0.3f * side, 0.6f})
        .Size(0.62f)
        .Face(-side)
        .PopIn(0)
        .Squash(hunterShot, 0.12f)
        .PopOut(hunterHit + 0.15f);
    Actor& gun = show.Prop("prop_popgun", grip).Pivot({-64, 0}).Size(1.3f).Face(-side).Angle(angle - 40).PopIn(0);
    // The gun comes up by 40 degrees and is steady at 0.45. After From the times count from the
    // shot, so the recoil goes back until 0.67 and returns by 0.92.
    gun.Turn({0.05f, 0.45f}, angle, Ease::OutBack).From(hunterShot);
    gun.Move({0, 0.05f}, grip - aim * 0.35f, Ease::OutQuad).Move({0.05f, 0.3f}, grip).PopOut(0.35f);
    show.Burst(hunterShot, muzzle, Smoke(6));

    for (const Vec2 cell : cells) {
        // The sights start near the middle and above: a cell at (2, 1) has them begin at (0.6,
        // 1.3).
        Actor& sights = show.Prop("prop_crosshair", cell * 0.3f + Vec2{0, 1}).Size(2.6f).FadeIn(0);
        sights.Spiral({0, 0.45f}, cell, 0.6f)
            .Grow({0.1f, 0.5f}, 1.15f, Ease::InOutBack)
            .Turn({0, 0.5f}, 90)
            .FadeOut(hunterHit, 0.1f);
        show.Mark({0.35f, hunterHit}, cell, alarm);
        // All corks leave the one muzzle at once, unseen until the shot, and each is turned to its
        // own cell.
        Actor& cork = show.Prop("prop_cork", muzzle).Size(1.2f).Angle(AngleOf(cell - muzzle)).FadeIn(hunterShot, 0);
        cork.Move({hunterShot, hunterHit}, cell, Ease::Linear).From(hunterHit);
        // After the hit the cork bounces off towards the hunter's side.
        cork.Leap({0, 0.45f}, cell + Vec2{side, -0.5f}, 0.9f).Turn({0, 0.45f}, 700, Ease::Linear).FadeOut(0.25f);
        show.Hit(hunterHit, cell, alarm);
        show.Ring(hunterHit, cell, white, 2.2f);
        show.Burst(hunterHit, cell, Sparks(12, ui::gold, 620));
    }
    // Outside the loop, so the stage shakes once however many cells are hit.
    show.Shake(hunterHit, 0.06f);
}

}  // namespace

void AddWoodlandEffects(Templates& templates) {
    // The screen raises its hit at 0.74, two lags early, and the first object ends at 0.78. The
    // second object only waits for "TrgAttack" and has no length of its own.
    templates.Add("Skill_Akazukin",
                  Effect({.screen = Cues{.sound = hunterShot, .hit = hunterHit - 2 * endLag, .end = hunterHit + 0.2f},
                          .objects = {{.sound = 0, .end = hunterHit - endLag}, {.trigger = "TrgAttack"}}},
                         HuntersShot));
}

}  // namespace hx
