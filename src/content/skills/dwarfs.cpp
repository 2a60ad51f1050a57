/*
 * Stages the dwarfs' skills. Raid knows its cells at once and scripts the whole show in a single
 * pass. The miners work in two stages: Muster brings the crew on while the targets are still open,
 * and SendMiners adds the rest of their keys shortly before minersAimed. Both end in Dig, which
 * relies on the dwarf's way to the block being laid down already. The heart dwarf is a plain group
 * of sprites without a show.
 */
#include "content/anim.h"
#include "content/skills/staging.h"
#include "engine/core/format.h"
#include "framework/effect_with_arg.h"
#include "skills/skill_effect_controller.h"

namespace hx {
namespace {

using namespace fx;

constexpr int dwarfCount = 7;
constexpr float dwarfSize = 1.45f;
constexpr Vec2 onTile{0, 0.4f};

constexpr float raidHit = 1;
// The miners' skill keeps these times itself.
constexpr float minersAimed = 3.1f;
constexpr float minersHit = 4.03f;

Actor& Dwarf(const Show& show, int number, Vec2 place) {
    // Numbers run from 0 to 6, matching the picture names. The two pictures alternate as the steps
    // of his run.
    return show.Prop({Format("prop_dwarf{0}_a", number), Format("prop_dwarf{0}_b", number)}, place).Size(dwarfSize);
}

void Chips(const Show& show, float time, Vec2 cell) {
    show.Hit(time, cell);
    show.Burst(time, cell, Sparks(7, ui::gold));
}

// He jumps, comes down on the block with his pickaxe, and cheers.
void Dig(const Show& show, Actor& dwarf, Vec2 cell, float hit) {
    // Times count from the blow, so the jump begins 0.3 before it. This also leaves the dwarf's
    // origin at the hit for whatever is added later.
    dwarf.From(hit).Hop({-0.3f, 0}, 0.55f).Squash(0).Hop({0.1f, 0.38f}, 0.4f).PopOut(0.36f);
    dwarf.Turn({-0.3f, -0.1f}, 24).Turn({-0.1f, 0}, -28, Ease::InQuad).Turn({0.08f, 0.2f}, 0);
    // The pickaxe is an actor of its own. It takes the dwarf's place at the moment of the hit,
    // when his jump is back at zero, and then repeats the same hop so that the two rise together.
    show.Prop("prop_pickaxe", dwarf.PlaceAt(hit) + Vec2{0.45f * SideOf(cell), -0.2f})
        .Face(SideOf(cell))
        .Pivot({0, -30})
        .Angle(0)
        .From(hit)
        .PopIn(-0.3f, 0.12f)
        .Hop({-0.3f, 0}, 0.55f)
        .Turn({-0.3f, -0.1f}, 5)
        .Turn({-0.1f, 0}, -150, Ease::InQuad)
        .PopOut(0.1f, 0.12f);
    Chips(show, hit, cell);
}

// Each runs in from the far side of the board.
void Raid(const Places& cells) {
    const Show show(raidHit + 0.8f);
    show.Veil({0, raidHit});
    for (int i = 0; i < std::ssize(cells); ++i) {
        const Vec2 cell = cells[i];
        // Runs are staggered by 0.03. The seventh dwarf arrives at 0.52 + 0.18 = 0.7, just as the
        // jump in Dig begins.
        const Span run{0.03f * float(i), 0.52f + 0.03f * float(i)};
        const Vec2 start{-3.9f * SideOf(cell), cell.y * 0.5f - 1};
        // With more than seven cells the pictures start over from the first dwarf.
        Actor& dwarf = Dwarf(show, i % dwarfCount, start).Face(SideOf(cell)).PopIn(run.from, 0.12f);
        dwarf.Move(run, cell + onTile, Ease::OutSine).Hover(0.04f, 0.17f);
        show.Trail(run, dwarf, Puffs(ui::cream, 16));
        show.Mark({run.from, raidHit}, cell);
        // Dig must follow the run, since it reads where the dwarf will stand at the hit and
        // appends to the same curves.
        Dig(show, dwarf, cell, raidHit);
        show.Burst(raidHit, cell, Scatter({"prop_apple"}, 1, 56));
    }
    show.Shake(raidHit, 0.05f);
}

// The crew marches in and dances, while a lantern searches the board.
std::vector<Actor*> Muster(const Show& show) {
    constexpr float floor = -3.2f;
    std::vector<Actor*> crew;
    for (int i = 0; i < dwarfCount; ++i) {
        const float start = 0.1f * float(i);
        // Later dwarfs start later but have less far to go. The first stops at 1.1 and the last at
        // 0.92, so the whole line stands before the dance begins at 1.3.
        const Span march{start, start + 1.1f - 0.13f * float(i)};
        Actor& dwarf = Dwarf(show, i, {-3.8f, floor}).PopIn(start);
        dwarf.Move(march, {2.85f - 0.95f * float(i), floor}, Ease::Linear).Hover(0.04f, 0.17f);
        show.Trail(march, dwarf, Puffs(ui::cream, 8));
        for (const float beat : {1.3f, 2.15f}) {
            // A delay of 0.06 per dwarf sends the jump down the line as a wave. The last landing
            // is at 2.15 + 0.36 + 0.34 = 2.85 and its squash is over at 3.07, ahead of minersAimed
            // at 3.1.
            const float jump = beat + 0.06f * float(i);
            dwarf.Hop({jump, jump + 0.34f}, 0.7f).Squash(jump + 0.34f);
            // The coins burst from the spot where the march ends, at which time the dwarf's lift
            // is still zero.
            show.Burst(jump + 0.34f, dwarf.PlaceAt(march.to), Scatter({"prop_ice_shard", "mech_coin_1"}, 2, 44, 620));
        }
        crew.push_back(&dwarf);
    }
    // Two glows of different size share one path and make a bright core with a soft rim.
    for (const float size : {5.0f, 2.6f}) {
        Actor& lantern = show.Light("fx_glow", {-2.2f, 2.6f}, ui::paleGold.WithAlpha(0.42f)).Size(size);
        lantern.FadeIn(0.6f, 0.3f).Spiral({0.6f, minersAimed}, {0, 0.5f}, -1.6f).FadeOut(minersAimed - 0.1f);
    }
    return crew;
}

void SendMiners(const Show& show, const std::vector<Actor*>& crew, const SkillEffectController& effect) {
    for (int i = 0; i < dwarfCount; ++i) {
        Actor& dwarf = *crew[i];
        // Dwarf i belongs to slot i of the effect. One without a target stays in line, and hops
        // away when the others strike.
        if (!effect.IsAimed(i)) {
            dwarf.From(minersHit).Hop({0, 0.3f}, 0.5f).PopOut(0.3f);
            continue;
        }
        const Vec2 cell = effect.endPoints[i]->WorldPosition();
        show.Mark({minersAimed, minersHit}, cell);
        show.Prop("emote_exclamation", dwarf.PlaceAt(minersAimed) + Vec2{0, 1})
            .From(minersAimed)
            .PopIn(0)
            .PopOut(0.25f);
        // The leap lands at 3.1 + 0.6 = 3.7, and the jump in Dig starts at 3.73.
        dwarf.From(minersAimed).Squash(0).Leap({0.15f, 0.6f}, cell + onTile, 1.2f);
        Dig(show, dwarf, cell, minersHit);
        show.Burst(minersHit, cell, Scatter({"prop_ice_shard", "mech_coin_1"}, 5, 48));
    }
    show.Shake(minersHit, 0.05f);
}

void BuildMiners(Node root) {
    auto& effect = AddParts(root, {});
    OnAimed(root, [&effect](const Places&) {
        const Show show(minersHit + 0.8f);
        show.Veil({0, minersHit});
        // Muster runs right here, as the capture is made, so the crew marches at once and only
        // SendMiners waits. It runs 0.05 early because its first keys lie at minersAimed. Show and
        // crew are captured by value, as the locals are gone by then.
        effect.After(minersAimed - 0.05f, [show, crew = Muster(show), &effect] { SendMiners(show, crew, effect); });
    });
}

void BuildHeartDwarf(Node root) {
    root.Add<EffectWithArg>();
    Light(root, "Glow", "fx_glow", overBoard, ui::paleGold).At(onTile).Scale(2.4f);
    Emitter(root, "Glints", Twinkle(20, 70, ui::paleGold));
    anim::Sway(Sprite(root, "Dwarf", "prop_dwarf0_a").At(onTile).Scale(dwarfSize), 14, 0.3f);
}

}  // namespace

void AddDwarfEffects(Templates& templates) {
    templates.Add("Skill_Shirayuki", Effect({.screen = Cues{.hit = raidHit, .end = raidHit + 0.3f}}, Raid));
    templates.Add("Skill_ShirayukiDivision", BuildMiners);
    templates.Add("Skill_HeartDwarf", BuildHeartDwarf);
}

}  // namespace hx
