/*
 * Plays two skills, a paw that stamps a row of blocks and a fairy that taps a single one.
 * FairyDust goes through the usual Effect, while the paw has its own builder, since its screen
 * part needs a second way to end. Both scripts work out the path from the aimed cells first and
 * then write it into a Show. Times after a From count from that moment and may be negative.
 */
#include "content/anim.h"
#include "content/skills/staging.h"
#include "skills/skill_effect_controller.h"

namespace hx {
namespace {

using namespace fx;

constexpr float pawChange = 1.05f;
constexpr float fairyPlant = 0.85f;

// A paw pads from block to block, and all its prints take at once.
void PawStamp(const Places& cells) {
    constexpr Rgba pink = Rgba::Hex(0xff7fb4);
    // Must come first: the pace divides by the number of cells, and front and back need at least
    // one.
    if (cells.empty()) return;
    // The cells share 0.8 seconds, so more of them mean quicker steps: four get 0.2 each and are
    // stamped at 0.3, 0.5, 0.7 and 0.9. The last stamp falls at 0.9 for any number, 0.15 before
    // the change.
    const float pace = (pawChange - 0.25f) / float(cells.size());
    const Show show(pawChange + 0.7f);
    show.Veil({0, pawChange});

    const Places way = LeftToRight(cells);
    const auto stampTime = [&](size_t i) { return 0.1f + pace * float(i + 1); };
    for (size_t i = 0; i < way.size(); ++i) {
        show.Mark({0, pawChange}, way[i], pink);
        Actor& print = show.Prop("prop_paw_print", way[i]).Size(1.3f).Angle(i % 2 ? 15 : -15);
        // The print pops in at its own stamp, but what follows From counts from pawChange, so all
        // prints swell and fade together.
        print.PopIn(stampTime(i), 0.1f).From(pawChange).Grow({0, 0.25f}, 2, Ease::OutQuad).FadeOut(0);
        show.Hit(pawChange, way[i], white);
        show.Burst(pawChange, way[i], Sparks(6, pink));
    }
    // Made after all the prints, so that the paw covers them; hence the second loop over the same
    // way.
    Actor& paw =
        show.Prop("prop_paw", way.front() + Vec2{-0.5f, 1}).Pivot({0, -36}).Size(1.5f).Angle(-12).PopIn(0, 0.12f);
    for (size_t i = 0; i < way.size(); ++i) {
        // Moves for the last 80% of each pace and rests for the remainder: with four cells, the
        // first step runs from 0.14 to 0.3 and the next from 0.34.
        const Span step{stampTime(i) - pace * 0.8f, stampTime(i)};
        paw.Move(step, way[i]).Hop(step, 0.5f);
    }
    paw.From(stampTime(way.size() - 1)).Move({0.03f, 0.25f}, way.back() + Vec2{0.3f, 1.4f}).PopOut(0.08f);
}

void BuildPaw(Node root) {
    auto& effect = AddParts(root, {.screen = Cues{.trigger = "TrgOn", .end = pawChange + 0.15f},
                                   .objects = {{.hit = pawChange, .end = pawChange + 0.15f}}});
    // Needs AddParts to have run with a screen cue, or there would be no screen part to extend.
    auto& screen = Node(*effect.screenEffect).Get<Animator>();
    // With nothing to stamp it only ends.
    anim::EndOneShot(screen.State("Off", 0));
    // Can be taken from any state, whether the part still waits for "TrgOn" or already plays.
    screen.OnAny("TrgOff", "Off");
    OnAimed(root, PawStamp);
}

// The fairy circles down on the block, taps it, and is off.
void FairyDust(const Places& cells) {
    constexpr Rgba dust = Rgba::Hex(0xd6ff8c);
    // Only the first cell counts, and at throws if there is none.
    const Vec2 cell = cells.at(0);
    const float side = SideOf(cell);
    const Vec2 beside = cell + Vec2{-0.5f * side, 0.45f};
    const Show show(fairyPlant + 1.1f);
    show.Veil({0, fairyPlant});
    show.Mark({0.3f, fairyPlant}, cell, dust);

    // Starts in the opposite quarter of the board: a cell at (2, 1) gives (-2.6, -2). A cell at
    // height 0 is approached from above.
    const Vec2 start = Vec2{-2.6f * side, cell.y > 0 ? -2 : 2.4f};
    const Vec2 loop = beside + Vec2{-0.3f * side, -1};
    // The glow and the fairy go through the same moves, or the light would drift off her. After
    // From the times are relative to fairyPlant, so the hop runs from 0.67 to 0.85 and ends with
    // the tap.
    const auto fly = [&](Actor& actor) -> Actor& {
        actor.PopIn(0)
            .Move({0, 0.32f}, loop, Ease::InSine)
            .Spiral({0.32f, fairyPlant - 0.18f}, beside, side)
            .From(fairyPlant);
        return actor.Hop({-0.18f, 0}, 0.25f)
            .Move({0.12f, 0.5f}, beside + Vec2{-1.5f * side, 2.5f}, Ease::InBack)
            .PopOut(0.36f);
    };
    fly(show.Light("fx_glow", start, dust.WithAlpha(0.6f)).Size(2.6f));
    Actor& fairy = fly(show.Prop({"prop_fairy_a", "prop_fairy_b"}, start).Size(1.8f).Face(side));
    // Still counted from fairyPlant, as fly left it: she draws back from 0.67, strikes from 0.79
    // to 0.85 and straightens up afterwards.
    fairy.Turn({-0.18f, -0.06f}, 18).Turn({-0.06f, 0}, -25).Turn({0.05f, 0.2f}, 0);
    show.Trail({0, fairyPlant + 0.45f}, fairy, Glitter(dust, 90));
    show.Hit(fairyPlant, cell, dust);
    show.Ring(fairyPlant, cell, dust, 2);
    show.Burst(fairyPlant, cell, Sparks(14, dust));
}

}  // namespace

void AddWonderEffects(Templates& templates) {
    templates.Add("Skill_Neko", BuildPaw);
    templates.Add("Skill_Peter",
                  Effect({.screen = Cues{.trigger = "TrgOut", .end = 0.2f}, .objects = {{.end = fairyPlant - endLag}}},
                         FairyDust));
}

}  // namespace hx
