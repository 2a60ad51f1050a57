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
    const float side = -SideOf(middle);
    const Vec2 grip{2.1f * side, middle.y < -1 ? 2.1f : -2.9f};
    const Vec2 aim = glm::normalize(middle - grip);
    const Vec2 muzzle = grip + aim * 1.9f;
    const float angle = AngleOf({-side * aim.x, aim.y});
    show.Veil({0, hunterHit});

    show.Prop("unit_akazukin.2", grip + Vec2{0.3f * side, 0.6f})
        .Size(0.62f)
        .Face(-side)
        .PopIn(0)
        .Squash(hunterShot, 0.12f)
        .PopOut(hunterHit + 0.15f);
    Actor& gun = show.Prop("prop_popgun", grip).Pivot({-64, 0}).Size(1.3f).Face(-side).Angle(angle - 40).PopIn(0);
    gun.Turn({0.05f, 0.45f}, angle, Ease::OutBack).From(hunterShot);
    gun.Move({0, 0.05f}, grip - aim * 0.35f, Ease::OutQuad).Move({0.05f, 0.3f}, grip).PopOut(0.35f);
    show.Burst(hunterShot, muzzle, Smoke(6));

    for (const Vec2 cell : cells) {
        Actor& sights = show.Prop("prop_crosshair", cell * 0.3f + Vec2{0, 1}).Size(2.6f).FadeIn(0);
        sights.Spiral({0, 0.45f}, cell, 0.6f)
            .Grow({0.1f, 0.5f}, 1.15f, Ease::InOutBack)
            .Turn({0, 0.5f}, 90)
            .FadeOut(hunterHit, 0.1f);
        show.Mark({0.35f, hunterHit}, cell, alarm);
        Actor& cork = show.Prop("prop_cork", muzzle).Size(1.2f).Angle(AngleOf(cell - muzzle)).FadeIn(hunterShot, 0);
        cork.Move({hunterShot, hunterHit}, cell, Ease::Linear).From(hunterHit);
        cork.Leap({0, 0.45f}, cell + Vec2{side, -0.5f}, 0.9f).Turn({0, 0.45f}, 700, Ease::Linear).FadeOut(0.25f);
        show.Hit(hunterHit, cell, alarm);
        show.Ring(hunterHit, cell, white, 2.2f);
        show.Burst(hunterHit, cell, Sparks(12, ui::gold, 620));
    }
    show.Shake(hunterHit, 0.06f);
}

// A bird lifts each block out, and flies off with it.
void WingsOfJoy(const Flourish& on) {
    constexpr Rgba sky = Rgba::Hex(0x74dcff);
    constexpr Vec2 perch{0, 0.52f};
    const Show show(1.5f);
    show.Veil({0, 0.5f});
    for (size_t i = 0; i < on.places.size(); ++i) {
        const Vec2 cell = on.places[i];
        const Span flight{0.18f, 0.9f + 0.04f * float(i % 4)};
        const auto carry = [&](Actor& actor, Vec2 start) -> Actor& {
            actor.Move({0, flight.from}, start + Vec2{0, 0.25f}, Ease::OutQuad).Hover(0.05f, 0.25f);
            return actor.Move(flight, start + Vec2{-3.2f * SideOf(cell), 4}, Ease::InQuad).FadeOut(flight.to - 0.2f);
        };
        show.Hit(0, cell, sky);
        carry(show.Prop(TileOf(on.colors[i]), cell).Size(0.9f).Grow({0, 0.4f}, 0.65f).Rock(12, 0.5f), cell);
        Actor& bird = show.Prop({"prop_bird_a", "prop_bird_b"}, cell + perch).Size(1.5f).Face(-SideOf(cell));
        show.Trail(flight, carry(bird.PopIn(0, 0.12f), cell + perch), Glitter(sky, 14));
    }
    show.Sound(0, "flourish_birds");
}

// The blocks hop after the piper in a file.
void LuringTune(const Flourish& on) {
    constexpr float road = -2.7f;
    constexpr float end = 1.25f;
    const Show show(end + 0.7f);
    show.Veil({0, end - 0.3f});
    Actor& piper =
        show.Prop("unit_hameln.2", {-0.6f, road + 0.7f}).Size(0.68f).PopIn(0, 0.14f).Rock(7, 0.4f).Hover(0.08f, 0.2f);
    piper.Move({0, end}, {3, road + 0.7f}, Ease::Linear).FadeOut(end - 0.2f);
    show.Trail({0, end - 0.2f}, piper, Rising({"prop_note"}, 12, 70, {160, 100}, 420));
    for (size_t i = 0; i < on.places.size(); ++i) {
        const Vec2 cell = on.places[i];
        const Vec2 inFile{-0.3f - 0.72f * float(i), road};
        show.Hit(0, cell);
        show.Prop("prop_note", cell)
            .Size(1.2f)
            .PopIn(0, 0.12f)
            .Rock(15, 0.4f)
            .Move({0, 0.6f}, cell + Vec2{0, 0.7f})
            .FadeOut(0.4f);
        Actor& tile = show.Prop(TileOf(on.colors[i]), cell).Size(0.9f).Grow({0, 0.5f}, 0.68f).Rock(14, 0.4f);
        tile.Leap({0, 0.5f}, inFile, 1).Move({0.5f, end}, inFile + Vec2{2.2f, 0}, Ease::Linear).FadeOut(end - 0.2f);
        for (const float hop : {0.5f, 0.75f, 1.0f}) tile.Hop({hop, hop + 0.25f}, i % 2 ? 0.25f : 0.45f);
    }
    show.Sound(0, "flourish_pipe");
}

// The braid plaits itself from block to block as they change.
void GoldenBraid(const Flourish& on) {
    const float pace = TuningOf<RapunzelData>("Rapunzel").waitTime + 0.01f;
    const float woven = pace * float(on.places.size());
    const Show show(woven + 1);
    const Rgba hue = LightOf(on.colors.front());
    show.Veil({0, woven}, ui::night, 0.45f);
    for (size_t i = 0; i < on.places.size(); ++i) {
        const Vec2 cell = on.places[i];
        const float time = pace * float(i);
        show.Hit(time, cell, hue);
        show.Mark({time, woven + 0.4f}, cell, hue);
        show.Burst(woven + 0.1f, cell, Sparks(5, ui::gold, 300));
        if (i + 1 == on.places.size()) break;
        Actor& braid = show.Prop("prop_braid", cell).Pivot({-44, 0}).Angle(AngleOf(on.places[i + 1] - cell));
        braid.Size({0, 1.3f}).Grow({time, time + pace}, {1, 1.3f}, Ease::Linear).FadeOut(woven + 0.15f);
    }
    show.Prop(on.head, on.places.front()).Size(1.4f).PopIn(0, 0.12f).Rock(6, 0.5f).PopOut(woven + 0.2f);
    show.Prop("emote_flower", on.places.back()).PopIn(woven - pace, 0.12f).PopOut(woven + 0.2f);
    show.Sound(0, "flourish_harp");
}

}  // namespace

void AddWoodlandEffects(Templates& templates) {
    templates.Add("Skill_Akazukin",
                  Effect({.screen = Cues{.sound = hunterShot, .hit = hunterHit - 2 * endLag, .end = hunterHit + 0.2f},
                          .objects = {{.sound = 0, .end = hunterHit - endLag}, {.trigger = "TrgAttack"}}},
                         HuntersShot));
    templates.Add("Flourish_Bluebird", OnBlocks(WingsOfJoy));
    templates.Add("Flourish_Hameln", OnBlocks(LuringTune));
    templates.Add("Flourish_Rapunzel", OnBlocks(GoldenBraid));
}

}  // namespace hx
