#include "content/skills/staging.h"

namespace hx {
namespace {

using namespace fx;

constexpr float stomp = 0.6f;
constexpr float coronation = 0.6f;

// A giant's foot rises, hangs, and comes down on the lowest row.
void SumoStomp(const Places& cells) {
    const Vec2 ground{0, CentreOf(cells).y};
    const Show show(stomp + 0.8f);
    show.Veil({0, stomp});

    const auto tread = [&](Actor& actor, Vec2 offset) -> Actor& {
        actor.PopIn(0).Move({0, stomp - 0.14f}, ground + offset + Vec2{0, 3}, Ease::OutCubic);
        actor.Move({stomp - 0.14f, stomp}, ground + offset, Ease::InCubic).Squash(stomp, 0.14f);
        return actor.Move({stomp + 0.25f, stomp + 0.5f}, ground + offset + Vec2{0, 1}, Ease::InQuad)
            .FadeOut(stomp + 0.25f);
    };
    Actor& foot = show.Prop("prop_foot", ground + Vec2{0, 1.2f}).Pivot({0, -106}).Size(1.7f);
    tread(foot, {}).Turn({0, stomp - 0.14f}, 7).Turn({stomp - 0.14f, stomp}, 0, Ease::InCubic);
    // The rest of him is in the clouds.
    for (const Vec2 offset : {Vec2{-1.3f, 3.3f}, {0.45f, 3.3f}, {-0.45f, 3.45f}}) {
        tread(show.Prop("prop_smoke", ground + offset + Vec2{0, 1.2f}).Size(2), offset);
    }

    for (const Vec2 cell : cells) {
        show.Mark({0.03f * std::abs(cell.x), stomp}, cell);
        show.Hit(stomp, cell);
        show.Burst(stomp + 0.03f * std::abs(cell.x), cell, Smoke(4, ui::cream));
    }
    Actor& wave = show.Light("fx_ring", ground, ui::paleGold).Size({1, 0.3f}).From(stomp).FadeIn(0, 0);
    wave.Grow({0, 0.4f}, {8, 1.8f}, Ease::OutCubic).FadeOut(0.1f, 0.3f);
    show.Burst(stomp, ground, Scatter({"fx_star"}, 12, 50, 1000));
    show.Shake(stomp, 0.2f);
}

// The dog bounds along the lowest blocks, and the pheasant skims the highest.
void Dash(const Show& show, const Places& cells, Picture beast, float bound, Picture track) {
    constexpr float seconds = 0.55f;
    const float pace = seconds / float(cells.size());
    Actor& runner = show.Prop(beast, cells.front()).Size(1.8f).PopIn(0, 0.1f).Rock(12, 0.28f).Hover(bound, 0.19f);
    for (size_t i = 0; i < cells.size(); ++i) {
        const float time = pace * float(i + 1);
        runner.Move({time - pace, time}, {cells[i].x, Lerp(cells[i].y, CentreOf(cells).y, 0.6f)}, Ease::Linear);
        show.Light(track, cells[i], ui::paleGold).Angle(-90).Size(1.1f).PopIn(time).FadeOut(time + 0.25f);
        show.Burst(time, cells[i], Sparks(4, ui::gold));
    }
    runner.Hop({seconds, seconds + 0.3f}, 0.5f).PopOut(seconds + 0.2f);
    show.Trail({0, seconds}, runner, Puffs(ui::cream, 40));
    show.Beam({0, 0.45f}, cells.front(), cells.back(), 1.1f, ui::gold.WithAlpha(0.5f));
}

// Momotaro springs from his peach, and monkeys tumble down the four rays.
void GreatCross(const Show& show) {
    for (const Vec2 corner : {Vec2{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}) {
        const Vec2 end = corner * Vec2{4 * Block::xStep, 2 * Block::yStep};
        show.Beam({0, 0.55f}, {}, end * 1.15f, 1.1f, ui::gold.WithAlpha(0.5f));
        Actor& monkey = show.Prop("prop_monkey", {}).Size(1.35f).Move({0, 0.45f}, end, Ease::OutCubic).PopOut(0.6f);
        show.Trail({0, 0.35f}, monkey.Turn({0, 0.45f}, -360 * corner.x, Ease::OutCubic), Glitter(ui::gold));
    }
    show.Light("fx_rays", {}, ui::paleGold).Size(2).PopIn(0).Turn({0, 1}, 60, Ease::Linear).FadeOut(0.55f);
    show.Prop("unit_momotaro.2", {}).Size(0.7f).PopIn(0).Hop({0, 0.45f}, 0.7f).Squash(0.45f, 0.12f).PopOut(0.7f);
    show.Burst(0, {}, Scatter({"prop_peach"}, 7, 70, 950));
    show.Shake(0, 0.1f);
}

void ThreeCompanions(const Flourish& on) {
    const Show show(1.3f);
    show.Veil({0, 0.55f});
    for (const Vec2 cell : on.places) show.Hit(0, cell);
    switch (on.detail) {
        case 2: return Dash(show, on.places, "prop_dog", 0.16f, "prop_paw_print");
        case 1: return Dash(show, on.places, "prop_pheasant", 0.04f, "fx_spark");
        default: return GreatCross(show);
    }
}

// The jinn pours from his lamp, and blows his smoke over the wedge.
void ThreeWishes(const Flourish& on) {
    constexpr Rgba magic = Rgba::Hex(0xd9a6ff);
    const Vec2 toward = glm::normalize(CentreOf(on.places) + Vec2{0.01f, 0});
    const Vec2 jinn = -toward * 1.6f;
    const Show show(1.4f);
    show.Veil({0, 0.6f}, ui::plum);
    for (const Vec2 cell : on.places) {
        const float time = 0.05f * glm::length(cell);
        show.Hit(0, cell, magic);
        Actor& puff =
            show.Prop("prop_smoke", cell).Tint(Lerp(white, magic, glm::length(cell) / 4)).Size(1.2f).PopIn(time, 0.14f);
        puff.From(time)
            .Move({0, 0.6f}, cell * 1.15f + toward * 0.4f, Ease::OutQuad)
            .Turn({0, 0.6f}, 20 * cell.y)
            .PopOut(0.3f, 0.25f);
        show.Burst(time + 0.4f, cell, Sparks(2, ui::gold));
    }
    show.Light("fx_rays", jinn, magic).Size(2).PopIn(0).Turn({0, 1}, 60, Ease::Linear).FadeOut(0.6f);
    Actor& figure = show.Prop("unit_jinn.2", jinn + Vec2{0, -1.4f}).Pivot({0, -170}).Size(0.85f).Face(toward.x);
    figure.PopIn(0).Rock(5, 0.7f).PopOut(0.75f);
    show.Ring(0, {}, magic, 7);
    show.Shake(0, 0.12f);
    show.Sound(0, "flourish_jinn");
}

// The emperor struts by, and a crown full of coins comes down.
void GrandParade(const Places&) {
    constexpr Vec2 crownPlace{0, 1.3f};
    const Show show(coronation + 0.9f);
    show.Veil({0, coronation + 0.2f});
    show.Light("fx_rays", crownPlace, ui::gold)
        .Size(3)
        .PopIn(coronation)
        .Turn({0, 1.5f}, 70, Ease::Linear)
        .FadeOut(coronation + 0.35f);
    Actor& emperor = show.Prop("unit_king.2", {-2.8f, -2.1f}).Size(0.75f).PopIn(0).Rock(7, 0.4f).Hover(0.07f, 0.2f);
    emperor.Move({0, coronation + 0.6f}, {2.8f, -2.1f}, Ease::Linear).FadeOut(coronation + 0.4f);
    show.Trail({0, coronation + 0.3f}, emperor, Glitter(ui::gold));
    Actor& crown = show.Prop("prop_crown", crownPlace + Vec2{0, 1.2f}).Size(2).Angle(-25).PopIn(0.05f).From(coronation);
    crown.Move({-0.5f, -0.18f}, crownPlace + Vec2{0, 1.8f}).Move({-0.18f, 0}, crownPlace, Ease::InCubic);
    crown.Turn({-0.4f, 0}, 0).Squash(0).PopOut(0.45f);
    show.Burst(coronation, crownPlace, Scatter({"mech_coin_1", "mech_coin_spin_1"}, 26, 62, 950));
    show.Ring(coronation, crownPlace, ui::paleGold, 6);
    show.Sound(0, "flourish_fanfare");
    show.Shake(coronation, 0.06f);
}

}  // namespace

void AddFolkTaleEffects(Templates& templates) {
    templates.Add("Skill_Kintaro",
                  Effect({.objects = {{.trigger = "TrgAttack", .hit = stomp - 0.02f, .end = stomp}}}, SumoStomp));
    templates.Add("Skill_King",
                  Effect({.objects = {{.trigger = "TrgAttack", .hit = coronation, .end = coronation}}}, GrandParade));
    templates.Add("Flourish_Momotaro", OnBlocks(ThreeCompanions));
    templates.Add("Flourish_Jinn", OnBlocks(ThreeWishes));
}

}  // namespace hx
