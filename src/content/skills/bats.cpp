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
    auto& bat =
        anim::Bob(Sprite(body, "Bat", "prop_bat_a").At(place).Scale(batSize), 0.05f, 0.4f).Get<SpriteRenderer>();

    auto& animator = root.Add<Animator>();
    anim::PopIn(animator.State("Appear", 0.2f), body, 0, 0.2f).Then("Flap");
    animator.State("Flap", 0.18f).Loop().Call(0, [&bat] { bat.sprite = "prop_bat_b"; }).Call(0.09f, [&bat] {
        bat.sprite = "prop_bat_a";
    });
}

void BuildHunter(Node root) { AddFlier(root, {}, blood); }

void BuildBomber(Node root) {
    AddFlier(root, aboveBomb, ui::gold);
    anim::Sway(Sprite(root.Find("Body"), "Bomb", "prop_bomb").Scale(1.1f), 14, 0.5f);
}

// The victim's hearts fly to the count of moves.
void Bite(const Flourish& on) {
    const Vec2 cell = on.places.front();
    const Vec2 moves = HUDCanvas::Instance()->movesNumber->object().WorldPosition();
    const Show show(1.5f);
    show.Veil({0, 0.35f}, Rgba::Hex(0x4a0620), 0.4f);
    show.Hit(0, cell, blood);
    show.Ring(0, cell, blood, 3);
    show.Burst(0, cell, Sparks(12, blood));
    show.Burst(0.3f, cell, Smoke(8, dusk));
    for (int i = 0; i < on.detail; ++i) {
        const Vec2 aside = cell + Vec2{0.7f * (float(i) - float(on.detail - 1) / 2), 0.9f};
        const Span flight{0.3f + 0.08f * float(i), 0.7f + 0.08f * float(i)};
        Actor& heart = show.Prop("icon_heart", cell).Size(1.2f).PopIn(0).Move({0, 0.25f}, aside, Ease::OutBack);
        show.Trail(flight, heart.Move(flight, moves, Ease::InQuad).FadeOut(flight.to, 0), Glitter(blood));
        show.Ring(flight.to, moves, blood, 3);
    }
    show.Sound(0, "flourish_bite");
}

void BombDrop(const Flourish& on) {
    const Vec2 cell = on.places.front();
    const Show show(0.8f);
    show.Hit(0, cell);
    show.Burst(0, cell, Smoke(6, dusk));
    Bat(show, cell + aboveBomb)
        .Size(batSize)
        .Move({0, 0.55f}, cell + Vec2{-2 * SideOf(cell), 3}, Ease::InQuad)
        .FadeOut(0.35f);
    show.Sound(0, "flourish_fuse");
}

void TakeWing(const Show& show, float time, Vec2 cell, int count) {
    for (int i = 0; i < count; ++i) {
        const Vec2 away = cell + Direction(30 + 360 * float(i) / float(count)) * 1.9f;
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
        const Span flight{0.02f * float(i), swarmSettles - 0.015f * float(swarm - i)};
        Actor& bat = Bat(show, cell + Direction(137.5f * float(i)) * (2.6f + 0.6f * float(i % 3))).Size(1.3f);
        bat.PopIn(flight.from)
            .Spiral(flight, cell, 0.8f)
            .Grow(flight, 0.7f, Ease::InQuad)
            .Rock(14, 0.3f)
            .FadeOut(flight.to, 0.05f);
    }
    TakeWing(show, swarmSettles, cell, 5);
}

void Unmasking(const Flourish& on) {
    const Show show(0.8f);
    for (const Vec2 cell : on.places) {
        TakeWing(show, 0, cell, 4);
        show.Ring(0, cell, ui::paleGold, 2.4f);
    }
    show.Sound(0, "flourish_poof");
}

}  // namespace

void AddBatEffects(Templates& templates) {
    templates.Add("Skill_Doracula", BuildHunter);
    templates.Add("Flourish_Bite", OnBlocks(Bite));
    templates.Add("Skill_BatBomb", BuildBomber);
    templates.Add("Flourish_BombDrop", OnBlocks(BombDrop));
    templates.Add("Skill_BatUnit", Effect({.screen = Cues{.trigger = "TrgOut", .end = 0.2f},
                                           .objects = {{.end = swarmSettles - endLag}}},
                                          Masquerade));
    templates.Add("Flourish_Unmasking", OnBlocks(Unmasking));
}

}  // namespace hx
