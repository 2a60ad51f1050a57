/*
 * Builds bats in two ways. The hunter and the bomber are nodes whose own Animator makes them
 * appear and flap, both set up by AddFlier. The swarm is a Show that Masquerade scripts in one go,
 * with its actors' keys laid out around swarmSettles; the registered effect derives its end from
 * the same constant.
 */
#include "content/anim.h"
#include "content/skills/staging.h"
#include "flow/screens/hud_canvas.h"
#include "framework/effect_with_arg.h"
#include "framework/number.h"

namespace hx {
namespace {

using namespace fx;

constexpr Rgba dusk = Rgba::Hex(0xc79bff);
constexpr Rgba blood = Rgba::Hex(0xff5a6e);
constexpr float batSize = 1.6f;
constexpr Vec2 aboveBomb{0, 0.5f};
constexpr float swarmSettles = 0.85f;

Actor& Bat(const Show& show, Vec2 place) { return show.Prop({"prop_bat_a", "prop_bat_b"}, place); }

// A bat that flaps where the skill puts it.
void AddFlier(Node root, Vec2 place, Rgba glow) {
    root.Add<SkillObject>();
    const Node body = root.Child("Body");
    Light(body, "Glow", "fx_glow", overBoard, glow).At(place).Scale(2.4f);
    ParticleStyle trail = Glitter(glow, 24);
    trail.loops = true;
    Emitter(body, "Trail", trail);
    // The flapping callbacks keep this reference after the function has returned, so the sprite
    // must live as long as the animator.
    auto& bat =
        anim::Bob(Sprite(body, "Bat", "prop_bat_a").At(place).Scale(batSize), 0.05f, 0.4f).Get<SpriteRenderer>();

    auto& animator = root.Add<Animator>();
    anim::PopIn(animator.State("Appear", 0.2f), body, 0, 0.2f).Then("Flap");
    // The wings change at 0 and at 0.09 of a 0.18 second loop, so both pictures get equal time.
    animator.State("Flap", 0.18f).Loop().Call(0, [&bat] { bat.sprite = "prop_bat_b"; }).Call(0.09f, [&bat] {
        bat.sprite = "prop_bat_a";
    });
}

void BuildHunter(Node root) { AddFlier(root, {}, blood); }

void BuildBomber(Node root) {
    AddFlier(root, aboveBomb, ui::gold);
    // AddFlier must run first, because it creates the Body found here. The bomb hangs at the
    // body's origin, with the bat half a unit above it.
    anim::Sway(Sprite(root.Find("Body"), "Bomb", "prop_bomb").Scale(1.1f), 14, 0.5f);
}

void TakeWing(const Show& show, float time, Vec2 cell, int count) {
    for (int i = 0; i < count; ++i) {
        // Five bats leave at 30, 102, 174, 246 and 318 degrees.
        const Vec2 away = cell + Direction(30 + 360 * float(i) / float(count)) * 1.9f;
        // The fade runs from 0.3 to 0.5 and so ends together with the flight.
        Bat(show, cell).Size(0.75f).From(time).PopIn(0, 0.1f).Move({0, 0.5f}, away, Ease::OutQuad).FadeOut(0.3f);
    }
    show.Hit(time, cell, dusk);
    show.Burst(time, cell, Smoke(7, dusk));
}

// A swarm closes in on the block, and leaves one of its own.
void Masquerade(const Places& cells) {
    constexpr int swarm = 11;
    const Vec2 cell = cells.at(0);
    const Show show(swarmSettles + 0.7f);
    show.Veil({0, swarmSettles}, Rgba::Hex(0x3c0a34));
    show.Light("fx_glow", cell, dusk.WithAlpha(0.6f)).Size(5).FadeIn(0.1f, 0.6f).FadeOut(swarmSettles);
    show.Mark({0.2f, swarmSettles}, cell, dusk);
    for (int i = 0; i < swarm; ++i) {
        // Bats start 0.02 apart and land 0.015 apart: the first flies from 0 to 0.685, the
        // eleventh from 0.2 to 0.835. All are in before swarmSettles at 0.85.
        const Span flight{0.02f * float(i), swarmSettles - 0.015f * float(swarm - i)};
        // Steps of 137.5 degrees spread the bats around the cell without lining them up, and the
        // distance cycles through 2.6, 3.2 and 3.8.
        Actor& bat = Bat(show, cell + Direction(137.5f * float(i)) * (2.6f + 0.6f * float(i % 3))).Size(1.3f);
        bat.PopIn(flight.from)
            .Spiral(flight, cell, 0.8f)
            .Grow(flight, 0.7f, Ease::InQuad)
            .Rock(14, 0.3f)
            .FadeOut(flight.to, 0.05f);
    }
    TakeWing(show, swarmSettles, cell, 5);
}

}  // namespace

void AddBatEffects(Templates& templates) {
    templates.Add("Skill_Doracula", BuildHunter);
    templates.Add("Skill_BatBomb", BuildBomber);
    templates.Add("Skill_BatUnit", Effect({.screen = Cues{.trigger = "TrgOut", .end = 0.2f},
                                           .objects = {{.end = swarmSettles - endLag}}},
                                          Masquerade));
}

}  // namespace hx
