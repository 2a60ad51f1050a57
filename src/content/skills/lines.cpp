/*
 * Stages the skills that strike along a line: a nose and a staff on a diagonal, and a beanstalk up
 * a column. Diagonal turns a mouth beside the field and a direction into places counted in
 * columns, and Thrust uses it to shoot a pole out and back for both diagonal skills. The durations
 * come from the skills' tuning data plus a small lag per cell, which keeps the pictures in step
 * with blocks that break one after another.
 */
#include "content/anim.h"
#include "content/skills/staging.h"
#include "framework/effect_with_arg.h"
#include "skills/skill_effect_controller.h"
#include "skills/units/line_strikes.h"
#include "skills/units/pattern_strikes.h"

namespace hx {
namespace {

using namespace fx;

constexpr Rgba sap = Rgba::Hex(0xa8fbbc);
// A wait of a skill ends with the frame in which its time runs out.
constexpr float waitLag = 0.008f;

// The diagonal that starts at a mouth beside the field.
struct Diagonal {
    // The mouth lies half a column outside the first cell. Each column further in shifts the line
    // by half a row, up or down, as neighbouring columns are offset by half a cell.
    Diagonal(Vec2 mouth, bool falls)
        : inward(-SideOf(mouth)),
          stride(inward * Block::xStep, (falls ? -0.5f : 0.5f) * Block::yStep),
          first(mouth + Vec2{inward * Block::xStep / 2, 0}) {}

    // At(0) is the centre of the first cell, and fractions are allowed: At(0.5) lies halfway to
    // the next column.
    Vec2 At(float cells) const { return first + stride * cells; }
    // For an actor that faces inward.
    float Slope() const { return AngleOf({std::abs(stride.x), stride.y}); }

    // This must stay declared ahead of stride and first, whose initializers read it.
    float inward;
    Vec2 stride;
    Vec2 first;
};

// On top of the tuned time, each column costs 0.01 + 0.008 = 0.018 seconds.
float LineSeconds(float tuned) { return tuned + Block::fieldW * (0.01f + waitLag); }

// A pole shoots along the line, striking as it goes, and is drawn in again. Sparks fly where its tip passes each
// column; the blocks that it breaks show that themselves.
void Thrust(const Show& show, const Diagonal& line, Span span, Picture shaft, Picture tip, Rgba color) {
    constexpr float butt = 0.2f;
    constexpr float girth = 1.5f;
    const Span back{span.to + 0.1f, span.to + 0.3f};
    // The last column's centre is at fieldW - 1, so the tip stops 0.4 of a column beyond it.
    const float reach = Block::fieldW - 0.6f;
    // The way out takes only the share of the span that matches its reach, so the tip keeps the
    // pace of one column per fieldW-th of the span that the sparks below use.
    const Span out{span.from - 0.03f, Lerp(span.from, span.to, reach / Block::fieldW)};
    // This is a scale factor, not a distance: the way in pixels divided by the width of the
    // shaft's picture.
    const float length = glm::distance(line.At(butt), line.At(reach)) * pixelsPerUnit / shaft.size().x;

    // The pivot is the shaft's rear end, so growing in width pushes the pole inward and leaves the
    // butt in place.
    Actor& pole = show.Prop(shaft, line.At(butt)).Pivot({-shaft.size().x / 2, 0}).Face(line.inward).Angle(line.Slope());
    pole.Size({0, girth}).Grow(out, {length, girth}, Ease::Linear).Grow(back, {0, girth}, Ease::InQuad);
    // The tip moves over the same spans with the same easing as the pole grows, which keeps the
    // two joined. A fade of zero seconds hides it until the thrust starts.
    Actor& end = show.Prop(tip, line.At(butt)).Size(girth).Face(line.inward).Angle(line.Slope()).FadeIn(out.from, 0);
    end.Move(out, line.At(reach), Ease::Linear).Move(back, line.At(butt), Ease::InQuad).FadeOut(back.to, 0);

    for (int i = 0; i < Block::fieldW; ++i) {
        const Vec2 cell = line.At(float(i));
        const float time = Lerp(span.from, span.to, float(i) / Block::fieldW);
        // A diagonal may leave the field at the top or bottom before the last column. Being
        // straight, it does not come back, so the loop can stop there.
        if (!Block::IsValidAddr(Block::r2m(cell.x, cell.y))) break;
        show.Burst(time, cell, Sparks(7, color));
    }
}

Span NoseSpan() {
    // The strike begins after the tuned wait, and this span times both the show and the end cue in
    // BuildNose.
    const auto& data = TuningOf<PinoNoseData>("PinoNose");
    return {data.waitTime, data.waitTime + LineSeconds(data.noseTime)};
}

void GrowingNose(const Diagonal& line) {
    const Span span = NoseSpan();
    const Show show(span.to + 0.8f);
    show.Veil({0, span.to});
    Actor& head = show.Prop("unit_pino_awake", line.At(0.2f)).Pivot({0, -12}).Size(1.7f).Face(line.inward).PopIn(0);
    // The head has finished its turn when the nose shoots out. The negative squash stretches it to
    // 1.18 times its height, and the second squash comes as the nose is fully drawn in.
    head.Turn({0.1f, span.from}, line.Slope() / 2)
        .Rock(3, 0.12f)
        .Squash(span.from, -0.18f)
        .Squash(span.to + 0.3f)
        .PopOut(span.to + 0.4f);
    show.Prop("emote_exclamation", line.At(0) + Vec2{1.2f * line.inward, 1.2f}).PopIn(0.18f).PopOut(span.from);
    Thrust(show, line, span, "prop_nose", "prop_nose_tip", sap);
    for (const float cells : {2.0f, 4.0f, 6.0f}) {
        show.Burst(Lerp(span.from, span.to, cells / Block::fieldW), line.At(cells),
                   Scatter({"prop_stalk_leaf"}, 3, 48));
    }
}

void BuildNose(Node root) {
    auto& effect = AddParts(root, {.screen = untilOut, .objects = {{.trigger = "TrgAttack", .end = NoseSpan().to}}});
    // The direction is read from the animator only when the skill is aimed, not while the node is
    // built.
    OnAimed(root, [&effect](const Places& mouth) {
        GrowingNose({mouth.at(0), effect.skillEffects[0]->Get<Animator>()->GetBool("BranchKick")});
    });
}

constexpr const char* sageHead = "unit_goku_nyoibou_awake";
constexpr float sageSize = 1.4f;

// The waiting sprites and the actors of the strike both use these two places, so one set replaces
// the other without a shift.
Vec2 SagePlace(const Diagonal& line) { return line.At(0.1f) + Vec2{0, 0.85f}; }
Vec2 CloudPlace(const Diagonal& line) { return line.At(0.2f); }

void MagicStaff(const Diagonal& line) {
    const Span span{0, LineSeconds(TuningOf<GokuNyoibouData>("GokuNyoibou").duration)};
    const Show show(span.to + 0.8f);
    show.Veil(span);
    // The sage has no entrance here, because he has been on screen since the aiming state.
    show.Prop(sageHead, SagePlace(line)).Size(sageSize).Squash(0).PopOut(span.to + 0.3f);
    Thrust(show, line, span, "prop_staff", "prop_staff_cap", ui::gold);
    show.Prop("prop_cloud", CloudPlace(line)).Size(1.3f).PopOut(span.to + 0.3f);
    show.Shake(span.to - 0.05f, 0.07f);
}

// While the board settles, the sage waits on his cloud and a dotted line shows his aim.
void BuildStaff(Node root) {
    root.Add<EffectWithArg>();
    const Node aim = root.Child("Aim");
    auto& animator = root.Add<Animator>();
    // This is a function rather than a value, so the root's place and the BranchKick flag are read
    // when a state is entered and not at building time.
    const auto line = [root, &animator] { return Diagonal(root->WorldPosition(), animator.GetBool("BranchKick")); };
    const auto takeAim = [root, aim, line] {
        const Vec2 mouth = root->WorldPosition();
        for (int i = 1; i < Block::fieldW; ++i) {
            // Subtracting the mouth turns a world place into one relative to the root. Dots start
            // at the second column, as the sage sits by the first.
            anim::Pulse(Sprite(aim, "Dot", "prop_aim").At(line().At(float(i)) - mouth), 0.15f, 0.5f);
        }
        Sprite(aim, "Sage", sageHead).At(SagePlace(line()) - mouth).Scale(sageSize);
        Sprite(aim, "Cloud", "prop_cloud").At(CloudPlace(line()) - mouth).Scale(1.3f);
    };
    anim::FadeIn(animator.State("Aiming", 0.2f), aim).OnEnter(takeAim).On("TrgAttack", "Striking");
    // Entering the strike hides the aim and starts the show together.
    animator.State("Striking").Hide(aim).OnEnter([line] { MagicStaff(line()); });
}

// The tuned rise is shared out among the rows, and the lag is added to every one. With 0.8 seconds
// and 8 rows, a row would take 0.108.
float RowSeconds() { return TuningOf<JackData>("Jack").riseJackDuration / Block::fieldH + waitLag; }

// The tip reaches each row as it is struck, and ends in a cloud.
void Beanstalk(const Places& foot) {
    constexpr float girth = 1.35f;
    const float pace = RowSeconds();
    const float grown = pace * Block::fieldH;
    // Heights are counted in rows from the foot, which is the lower edge of the bottom cell, so
    // the centre of a row lies at row + 0.5.
    const auto above = [&](float rows) { return foot.at(0) + Vec2{0, rows * Block::yStep}; };
    const Show show(grown + 1);
    show.Veil({0, grown});

    for (int row = 0; row < Block::fieldH; ++row) {
        const float time = pace * float(row);
        // The stalk wilts from the bottom up, 0.015 seconds per row, once it is fully grown.
        const float wilt = grown + 0.12f + 0.015f * float(row);
        const Vec2 cell = above(float(row) + 0.5f);
        show.Burst(time, cell, Sparks(5, sap));
        show.Prop("prop_stalk_leaf", cell)
            .Pivot({-42, -8})
            .Size(1.2f)
            .Face(row % 2 ? -1 : 1)
            .Angle(15)
            .Rock(10, 0.5f)
            .PopIn(time + pace)
            .PopOut(wilt);
        // A segment is pinned at its lower end and starts with no height. It fills its row in
        // exactly the time the tip takes to cross it, and both move linearly, so no gap opens
        // between them.
        Actor& stalk = show.Prop("prop_stalk", above(float(row))).Pivot({0, -44}).Size({girth, 0});
        stalk.Grow({time, time + pace}, {girth, 1}, Ease::Linear).Grow({wilt, wilt + 0.18f}, {0, 1}, Ease::InBack);
        show.Burst(wilt + 0.1f, cell, Scatter({"prop_stalk_leaf"}, 2, 44, 380));
    }
    Actor& tip = show.Prop("prop_stalk_tip", above(0)).Pivot({0, -40}).Size({girth, 1.1f});
    tip.Move({0, grown}, above(Block::fieldH), Ease::Linear).PopOut(grown);
    Actor& jack =
        show.Prop("unit_jack.2", above(-0.5f)).Pivot({120, 0}).Size(0.45f).Face(SideOf(above(0))).Rock(8, 0.25f);
    jack.PopIn(0.1f).Move({0.1f, grown}, above(Block::fieldH - 1.2f), Ease::Linear).PopOut(grown + 0.15f);
    // The cloud is fully open 0.05 before the tip arrives, and it covers the spot where the tip
    // disappears.
    show.Prop("prop_smoke", above(Block::fieldH)).Size({2.2f, 1.5f}).PopIn(grown - 0.25f).PopOut(grown + 0.25f);
    show.Burst(0, above(0), Smoke(8, ui::paper));
    show.Shake(0, 0.08f);
}

void BuildBeanstalk(Node root) {
    // The end cue equals the time at which the stalk in Beanstalk is grown, as both are worked out
    // from RowSeconds.
    AddParts(root, {.screen = untilOut, .objects = {{.trigger = "TrgAttack", .end = RowSeconds() * Block::fieldH}}});
    OnAimed(root, Beanstalk);
}

}  // namespace

void AddLineEffects(Templates& templates) {
    templates.Add("Skill_PinoNose", BuildNose);
    templates.Add("Skill_GokuNyoibou", BuildStaff);
    templates.Add("Skill_Jack", BuildBeanstalk);
}

}  // namespace hx
