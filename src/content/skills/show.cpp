/*
 * Turns calls that name a time into keys, callbacks and per-frame drives on one Animator state
 * under a new scene node. Every prop and light goes through Cast, which has the timeline pose it
 * in each frame, while particles are started by the timeline or follow an actor. When the length
 * is up the root is destroyed, and all that hangs on it goes too. From then on the handle must not
 * be used.
 */
#include "content/skills/show.h"

#include <memory>

#include "data/game_env.h"
#include "engine/anim/animator.h"
#include "engine/scene/scene.h"
#include "stage/stage_manager.h"

namespace hx::fx {
namespace {

// The lower the order, the further back: the veil, then lights, trails and props, all of them
// behind overBoard's own order.
constexpr Sorting veils{overBoard.layer, overBoard.order - 40};
constexpr Sorting lights{overBoard.layer, overBoard.order - 30};
constexpr Sorting trails{overBoard.layer, overBoard.order - 20};
constexpr Sorting props{overBoard.layer, overBoard.order - 10};

}  // namespace

Show::Show(float length)
    : root(Scene::Current().Create("SkillShow")), timeline(&root.Add<Animator>().State("Play", length)) {
    // The node is copied into the callback rather than reached through this, since the Show is
    // often a local that is gone long before its end.
    timeline->Call(length, [root = root] { root->Destroy(); });
    // Asked for in every frame, since a later and shorter hold would replace it.
    timeline->Drive([length](float time) { GameEnv::KeepFps60(length - time); });
}

// The body starts at alpha 0, so an actor stays unseen until its script fades or pops it in. The
// drive shares ownership of the actor, which keeps the returned reference good for as long as the
// timeline holds the drive. Callers go on adding moves through that reference after this returns.
Actor& Show::Cast(Node body, std::vector<Picture> frames, Vec2 place) const {
    const auto actor = std::make_shared<Actor>(body.Alpha(0), std::move(frames), place);
    timeline->Drive([actor](float time) { actor->Pose(time); });
    return *actor;
}

Actor& Show::Prop(std::initializer_list<Picture> frames, Vec2 place) const {
    const Node body = root.Child("Prop");
    Sprite(body, "Picture", {}, props);
    return Cast(body, frames, place);
}

Actor& Show::Light(Picture picture, Vec2 place, Rgba color) const {
    const Node body = root.Child("Light");
    // The method of the same name hides the free function, so the namespace has to be spelled out,
    // as in Burst and Shake.
    fx::Light(body, "Picture", {}, lights, color);
    return Cast(body, {picture}, place);
}

void Show::Veil(Span span, Rgba color, float strength) const {
    constexpr float anyScreen = 2000;
    const Node veil = Sprite(root, "Veil", Picture::White(), veils, color).Scale(anyScreen).Alpha(0);
    // The veil clears after the span, not within it: {0, 0.9} is at full strength from 0.15 to 0.9
    // and gone at 1.15. A show should last at least that long, and a span shorter than 0.15 would
    // put the keys out of order.
    timeline->Key(
        veil, Prop::Alpha,
        {{span.from, 0}, {span.from + 0.15f, strength, Ease::OutQuad}, {span.to, strength}, {span.to + 0.25f, 0}});
}

void Show::Mark(Span span, Vec2 cell, Rgba color) const {
    Light("fx_hex", cell, color.WithAlpha(0.3f)).FadeIn(span.from).FadeOut(span.to, 0.05f);
    Light("fx_hex_outline", cell, color)
        .Size(1.7f)
        .FadeIn(span.from)
        .Grow({span.from, span.from + 0.2f}, 1.05f, Ease::OutCubic)
        .FadeOut(span.to, 0.05f);
}

// Everything counts from the hit. The fill is gone after 0.3, and the outline fades from 0.1 to
// 0.45, just as it stops growing.
void Show::Hit(float time, Vec2 cell, Rgba color) const {
    Light("fx_hex", cell, color.WithAlpha(0.4f)).From(time).FadeIn(0, 0).FadeOut(0, 0.3f);
    Light("fx_hex_outline", cell, color)
        .From(time)
        .FadeIn(0, 0)
        .Grow({0, 0.45f}, 1.25f, Ease::OutCubic)
        .FadeOut(0.1f, 0.35f);
}

// A wide ring is fainter, or it would glare.
void Show::Ring(float time, Vec2 place, Rgba color, float size) const {
    // The ring starts at a fifth of its size: 6 grows from 1.2 at alpha 0.45, while a size of
    // exactly 4 still gets 0.9.
    Light("fx_ring", place, color.WithAlpha(size > 4 ? 0.45f : 0.9f))
        .Size(size / 5)
        .From(time)
        .FadeIn(0, 0)
        .Grow({0, 0.45f}, size, Ease::OutCubic)
        .FadeOut(0.05f, 0.35f);
}

void Show::Burst(float time, Vec2 place, ParticleStyle style) const {
    timeline->Call(time, [place, style = std::move(style)] { fx::Burst(place, style); });
}

// The span overrules whatever duration and looping the style came with. The emitter stays hidden
// until the timeline shows it at the start, and the caller has to place it.
Node Show::Emit(Span span, ParticleStyle style) const {
    style.duration = span.to - span.from;
    style.loops = false;
    const Node emitter = Emitter(root, "Stream", std::move(style), trails).Hidden();
    timeline->Show(emitter, span.from);
    return emitter;
}

void Show::Stream(Span span, Vec2 place, ParticleStyle style) const { Emit(span, std::move(style)).At(place); }

void Show::Trail(Span span, const Actor& actor, ParticleStyle style) const {
    // Emit runs once, when the drive is made, and only the placing is repeated. The actor is held
    // by reference, so it should belong to the same show and die with it.
    timeline->Drive([emitter = Emit(span, std::move(style)), &actor](float time) { emitter.At(actor.PlaceAt(time)); });
}

void Show::Shake(float time, float strength) const {
    timeline->Call(time, [strength] { fx::Shake(StageManager::Instance()->object(), strength); });
}

// Size and speed are upper bounds: a size of 38 gives pieces from 24.7 to 38. Directions from -10
// to 190 cover the upper half and a little below it, and gravity then brings the pieces down.
ParticleStyle Scatter(std::vector<Picture> pictures, int count, float size, float speed) {
    return {.pictures = std::move(pictures),
            .burst = count,
            .radius = 16,
            .life = {0.55f, 0.85f},
            .size = {size * 0.65f, size},
            .speed = {speed * 0.5f, speed},
            .direction = {-10, 190},
            .rotation = {-40, 40},
            .spin = {-300, 300},
            .gravity = {0, -1300},
            .sizeOverLife = {{0, 0.5f}, {0.15f, 1}},
            .alphaOverLife = {{0.7f, 1}, {1, 0}}};
}

// Directions keep within 20 degrees of straight up. With a rate of 40 and lives of at most 0.8, no
// more than about 32 are alive at once.
ParticleStyle Rising(std::vector<Picture> pictures, float rate, float size, Vec2 area, float speed) {
    return {.pictures = std::move(pictures),
            .rate = rate,
            .area = area,
            .life = {0.5f, 0.8f},
            .size = {size * 0.5f, size},
            .speed = {speed * 0.6f, speed},
            .direction = {70, 110},
            .rotation = {-20, 20},
            .sizeOverLife = {{0, 0}, {0.25f, 1, Ease::OutBack}},
            .alphaOverLife = {{0.65f, 1}, {1, 0}}};
}

ParticleStyle Glitter(Rgba color, float rate) {
    // A count of 0 leaves out the burst, so that the rate alone feeds the trail. Puffs does the
    // same with smoke.
    ParticleStyle style = Sparks(0, color, 110);
    style.rate = rate;
    style.gravity = {0, -300};
    return style;
}

ParticleStyle Puffs(Rgba color, float rate) {
    ParticleStyle style = Smoke(0, color);
    style.rate = rate;
    style.size = {30, 48};
    style.speed = {10, 50};
    return style;
}

}  // namespace hx::fx
