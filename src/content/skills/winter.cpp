#include "content/skills/staging.h"

namespace hx {
namespace {

using namespace fx;

constexpr Rgba frost = Rgba::Hex(0x9fe4ff);
constexpr Rgba winterNight = Rgba::Hex(0x10245c);
constexpr Rgba ember = Rgba::Hex(0xffa23c);

constexpr float matchLit = 0.32f;
constexpr float matchBurn = 0.9f;

// Rays leave the queen's staff, and a snowflake bursts on each cell.
void FrozenKiss(const Flourish& on) {
    const Show show(1.2f);
    const Vec2 middle = CentreOf(on.places);
    const float side = SideOf(middle);
    const Vec2 queen{-2.1f * side, middle.y > 0 ? -2.2f : 2.4f};
    show.Veil({0, 0.55f}, winterNight);
    show.Prop("unit_snowqween.2", queen).Size(0.75f).Face(side).PopIn(0, 0.14f).Hover(0.06f, 1).FadeOut(0.65f);
    for (const Vec2 cell : on.places) {
        show.Beam({0, 0.5f}, queen + Vec2{0.9f * side, 0.6f}, cell, 0.6f, frost);
        show.Hit(0, cell, frost);
        show.Prop("prop_snowflake", cell).Size(1.7f).PopIn(0, 0.14f).Turn({0, 0.7f}, 120, Ease::OutCubic).PopOut(0.45f);
        show.Burst(0.55f, cell, Debris("ice", 8));
    }
    show.Sound(0, "flourish_frost");
}

ParticleStyle Gale(std::vector<Picture> pictures, float rate, Spread size, Spread spin) {
    return {.pictures = std::move(pictures),
            .burst = int(rate / 4),
            .rate = rate,
            .area = {900, 900},
            .life = {0.35f, 0.55f},
            .size = size,
            .speed = {900, 1500},
            .direction = {6, 14},
            .rotation = {10},
            .spin = spin,
            .alphaOverLife = {{0, 0}, {0.2f, 0.9f}, {0.7f, 0.9f}, {1, 0}}};
}

// The blocks tumble away on the wind.
void Blizzard(const Flourish& on) {
    const Show show(1.3f);
    show.Veil({0, 0.55f}, winterNight);
    show.Stream({0, 0.55f}, {-2.5f, 0},
                Gale({"prop_snowflake", "prop_ice_shard", "fx_spark"}, 90, {22, 60}, {-400, 400}));
    show.Stream({0, 0.55f}, {-2.5f, 0}, Gale({"fx_streak"}, 40, {140, 280}, {0}));
    for (size_t i = 0; i < on.places.size(); ++i) {
        const Vec2 cell = on.places[i];
        const Span flight{0, 0.6f + 0.03f * float(i % 6)};
        show.Hit(0, cell, frost);
        Actor& tile = show.Prop(TileOf(on.colors[i]), cell).Size(0.9f);
        tile.Move(flight, cell + Vec2{6, 1.4f}, Ease::InQuad)
            .Turn(flight, -400, Ease::InQuad)
            .FadeOut(flight.to - 0.2f);
    }
    Actor& queen = show.Prop("unit_snowqween_break.2", {-3, 1.6f}).Size(0.75f).Angle(-12).PopIn(0, 0.14f);
    queen.Move({0, 0.9f}, {2.6f, 2.6f}, Ease::InSine).FadeOut(0.7f);
    show.Sound(0, "flourish_blizzard");
}

Actor& Flame(const Show& show, Vec2 place) {
    return show.Prop({"prop_flame_a", "prop_flame_b"}, place).Pivot({0, -26});
}

// A match is struck in the dark, and its flame leaps to the blocks.
void MatchLight(const Places& cells) {
    constexpr Vec2 head{0.2f, 0.3f};
    const Show show(matchBurn + 0.9f);
    show.Veil({0, matchBurn}, ui::night, 0.68f);

    Actor& match = show.Prop("prop_match", head + Vec2{-2.2f, -0.7f}).Pivot({0, 46}).Size(2).Angle(50).PopIn(0, 0.12f);
    match.Move({0.1f, matchLit}, head, Ease::InCubic).Turn({0.1f, matchLit + 0.1f}, -18).FadeOut(matchBurn - 0.15f);
    show.Trail({0.18f, matchLit}, match, Glitter(ember, 160));
    Flame(show, head).Size(2).PopIn(matchLit, 0.14f).PopOut(matchBurn - 0.2f);
    show.Light("fx_glow", head, ember).Size(6).PopIn(matchLit).FadeOut(matchBurn - 0.2f, 0.3f);

    for (const Vec2 cell : cells) {
        const Span leap{matchLit + 0.15f, matchBurn - 0.06f};
        show.Mark({matchLit, matchBurn}, cell, ember);
        Actor& flame = Flame(show, head).Size(0.7f).PopIn(leap.from, 0.1f).Leap(leap, cell - Vec2{0, 0.15f}, 1);
        flame.From(matchBurn).Grow({-0.04f, 0.12f}, 1.6f).PopOut(0.22f, 0.2f);
        show.Trail(leap, flame, Glitter(ember, 30));
        show.Hit(matchBurn, cell, ember);
        show.Stream({matchBurn, matchBurn + 0.25f}, cell, Rising({"prop_flame_a"}, 24, 40, {70, 40}));
    }
}

}  // namespace

void AddWinterEffects(Templates& templates) {
    templates.Add("Flourish_Snowqween", OnBlocks(FrozenKiss));
    templates.Add("Flourish_SnowqweenBreak", OnBlocks(Blizzard));
    templates.Add("Skill_Matchgirl", Effect({.screen = Cues{.sound = matchLit - 0.05f, .end = matchBurn + 0.25f},
                                             .objects = {{.hit = matchBurn, .end = matchBurn + 0.25f}}},
                                            MatchLight));
}

}  // namespace hx
