#include "content/skills/staging.h"
#include "data/block.h"

namespace hx {
namespace {

using namespace fx;

constexpr float stomp = 0.6f;
constexpr float coronation = 0.6f;

// A giant's foot rises, hangs, and comes down on the floor of the board, and the quake runs out along it.
void SumoStomp(const Places&) {
    // Between the bottom cells of the high and the low columns.
    const Vec2 ground{0, (Block::m2r(0, 0).y + Block::m2r(1, 0).y) / 2};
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

    // Dust flies up from under every column, and a glow runs along the floor.
    for (int x = 0; x < Block::fieldW; ++x) {
        const Vec2 under = Block::m2r(x, 0) - Vec2{0, 0.4f * Block::yStep};
        show.Burst(stomp + 0.03f * std::abs(under.x), under, Smoke(4, ui::cream));
    }
    show.Light("fx_glow", ground, ui::paleGold.WithAlpha(0.55f))
        .Size({0.5f, 1})
        .From(stomp)
        .FadeIn(0, 0)
        .Grow({0, 0.3f}, {7, 1.2f}, Ease::OutCubic)
        .FadeOut(0.1f, 0.35f);
    Actor& wave = show.Light("fx_ring", ground, ui::paleGold).Size({1, 0.3f}).From(stomp).FadeIn(0, 0);
    wave.Grow({0, 0.4f}, {8, 1.8f}, Ease::OutCubic).FadeOut(0.1f, 0.3f);
    show.Burst(stomp, ground, Scatter({"fx_star"}, 12, 50, 1000));
    show.Shake(stomp, 0.2f);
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
    show.Shake(coronation, 0.06f);
}

}  // namespace

void AddFolkTaleEffects(Templates& templates) {
    templates.Add("Skill_Kintaro",
                  Effect({.objects = {{.trigger = "TrgAttack", .hit = stomp - 0.02f, .end = stomp}}}, SumoStomp));
    templates.Add("Skill_King",
                  Effect({.objects = {{.trigger = "TrgAttack", .hit = coronation, .end = coronation}}}, GrandParade));
}

}  // namespace hx
