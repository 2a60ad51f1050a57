/*
 * Plays the puffer skill, timed in seconds around two moments: pufferPuff, when the fish swells,
 * and pufferHit, when the needles land. AddSeaEffects builds its timing parts from the same two
 * constants, so a change to either moves the picture and the cues together. The script runs once
 * with the aimed cells and writes the whole Show ahead.
 */
#include "content/skills/staging.h"

namespace hx {
namespace {

using namespace fx;

constexpr Rgba deepSea = Rgba::Hex(0x0a4f9c);
constexpr Rgba foam = Rgba::Hex(0x9ff3ff);

constexpr float pufferPuff = 0.5f;
constexpr float pufferHit = 0.9f;

void Flood(const Show& show, float until, float strength) {
    show.Veil({0, until}, deepSea, strength);
    show.Stream({0, until}, {0, -1}, Rising({"prop_bubble"}, 40, 60, {720, 760}, 360));
}

// The puffer swims in, swells, and lets its needles fly: a few at the cell it aims at, and the rest every way.
void ThousandNeedles(const Places& cells) {
    constexpr int spray = 14;
    constexpr Vec2 middle{0, 0.2f};
    constexpr Span flight{pufferHit - 0.18f, pufferHit};
    const Show show(pufferHit + 0.9f);
    Flood(show, pufferHit, 0.55f);

    for (const Vec2 cell : cells) {
        show.Mark({0.2f, pufferHit}, cell, foam);
        for (const float fan : {-0.22f, 0.0f, 0.22f}) {
            // The outer two needles end lower than the middle one: a fan of 0.22 puts the tip 0.22
            // to the side and 0.22 down.
            const Vec2 tip = cell + Vec2{fan, -std::abs(fan)};
            Actor& needle = show.Prop("prop_needle", middle).Pivot({30, 0}).Size(1.2f).Angle(AngleOf(tip - middle));
            needle.FadeIn(flight.from, 0).Move(flight, tip, Ease::Linear).FadeOut(pufferHit + 0.08f, 0.15f);
        }
        show.Hit(pufferHit, cell, foam);
        show.Burst(pufferHit, cell, Scatter({"prop_bubble", "shard_bubble_2"}, 6, 38));
    }

    for (int i = 0; i < spray; ++i) {
        // The half step turns the spray, so the 14 needles lie about 25.7 degrees apart and the
        // first is at 12.9.
        const float angle = 360 * (float(i) + 0.5f) / spray;
        // The reach cycles through 1.7, 2.05 and 2.4, which keeps the tips off a plain circle.
        const Vec2 tip = middle + Direction(angle) * (1.7f + 0.35f * float(i % 3));
        Actor& needle = show.Prop("prop_needle", middle).Pivot({30, 0}).Size(0.9f).Angle(angle);
        needle.FadeIn(flight.from, 0)
            .Move({flight.from, pufferHit + 0.1f}, tip, Ease::OutQuad)
            .FadeOut(pufferHit, 0.2f);
    }

    // Three actors play one fish. Each fades out in no time at the moment the next appears, at 0.5
    // and at 0.9, so those times must stay equal.
    Actor& fish = show.Prop("prop_puffer", {-3.6f, -1.2f}).Size(1.8f).PopIn(0, 0.12f).Rock(10, 0.22f);
    fish.Move({0, pufferPuff - 0.08f}, middle, Ease::OutSine).Squash(pufferPuff - 0.1f).FadeOut(pufferPuff, 0);
    Actor& puffed = show.Prop("prop_puffer_puffed", middle).Size(1.4f).FadeIn(pufferPuff, 0).Rock(4, 0.09f);
    puffed.Grow({pufferPuff, flight.from}, 2.3f).Grow(flight, 1.3f, Ease::OutQuad).FadeOut(pufferHit, 0);
    show.Ring(flight.from, middle, foam, 6);
    // Times after From count from pufferHit, so the leap runs from 0.9 to 1.35.
    Actor& spent = show.Prop("prop_puffer", middle).Size(1.6f).From(pufferHit).FadeIn(0, 0);
    spent.Leap({0, 0.45f}, {3, 2}, -0.8f).Turn({0, 0.45f}, 540, Ease::Linear).PopOut(0.3f);
}

}  // namespace

void AddSeaEffects(Templates& templates) {
    templates.Add(
        "Skill_Harisenbon",
        Effect({.screen = untilOut, .objects = {{.hit = pufferPuff, .end = pufferHit - endLag}}}, ThousandNeedles));
}

}  // namespace hx
