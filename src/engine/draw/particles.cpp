/*
 * Throws particles, ages them and draws them in the manner of a style. Play sets how many are
 * owed; OnFrameEnd ages the living, removes those whose life is over, adds to the debt by the rate
 * and throws one for each whole particle owed. A particle stores its values at birth and its age,
 * from which Draw works out place, size and tint, so no error builds up from frame to frame.
 */
#include "engine/draw/particles.h"

#include <algorithm>

#include "engine/anim/ambience.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/draw_order.h"

namespace hx {
namespace {

float Roll(Spread spread) { return Random::Looks().Range(spread.min, spread.max); }

template <class T>
T Pick(const std::vector<T>& choices, T otherwise) {
    // A style without pictures or colours thus still throws plain white squares.
    return choices.empty() ? otherwise : Random::Looks().AnyOf(choices);
}

}  // namespace

void Particles::Play() {
    isThrowing = true;
    elapsed = 0;
    // Set, not added, so playing again drops what was still owed, while the living particles fly
    // on.
    owed = float(style.burst);
}

void Particles::Stop() { isThrowing = false; }

bool Particles::IsPlaying() const { return isThrowing || !living.empty(); }

int Particles::Count() const { return int(living.size()); }

void Particles::OnEnable() {
    if (playsOnEnable) Play();
}

void Particles::OnDisable() {
    Stop();
    living.clear();
}

// Throwing waits for the end of the frame, by when a new effect has been put in its place.
void Particles::OnFrameEnd() {
    const float delta = Time::Delta();
    for (Particle& particle : living) particle.age += delta;
    // Ageing comes before throwing, so a new particle is first drawn at age 0, and before the
    // return below, so the living fly on after Stop.
    std::erase_if(living, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!isThrowing) return;

    const float throwing = style.loops ? Ambience::Delta() : delta;
    // At 25 a second, a frame of 0.1 seconds owes 2.5: two are thrown and 0.5 is carried over.
    owed += style.rate * throwing;
    if (owed >= 1) {
        // The scale is that of a reference pixel, which turns the style's lengths into world
        // units.
        const Affine birthplace =
            Affine::From(object().WorldPosition(), object().WorldRotation(), Vec2(PixelSizeAt(object())));
        for (; owed >= 1; --owed) Throw(birthplace);
    }

    elapsed += throwing;
    if (!style.loops) {
        // Without a rate, a burst is over after this first frame; with one, throwing lasts for the
        // duration.
        isThrowing = style.rate > 0 && elapsed < style.duration;
    } else if (elapsed >= style.duration) {
        elapsed = 0;
        owed += float(style.burst);
    }
}

void Particles::Throw(const Affine& birthplace) {
    const Vec2 heading = Direction(Roll(style.direction));
    const Vec2 inArea = style.area * Vec2{Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f})};
    const float pixelSize = birthplace.Scale();
    // Velocity turns with the object through `birthplace`, but gravity is only scaled and keeps
    // its direction in the world.
    living.push_back({.picture = Pick(style.pictures, Picture::White()),
                      .color = Pick(style.colors, white),
                      .start = birthplace(inArea + heading * style.radius),
                      .velocity = birthplace.Vector(heading * Roll(style.speed)),
                      .gravity = style.gravity * pixelSize,
                      .size = Roll(style.size) * pixelSize,
                      .rotation = Roll(style.rotation),
                      .spin = Roll(style.spin),
                      .life = Roll(style.life)});
}

// The path is worked out only for drawing, so a game without a window pays nothing for it.
Vec2 Particles::PositionAt(const Particle& particle, float age) const {
    // Without drag the decay would be 0 and the divisions below would fail, so this case has the
    // plain formula.
    if (style.drag < 0.01f) return particle.start + (particle.velocity + particle.gravity * age / 2.0f) * age;
    // Speed falls by exp(-decay) a second: a drag of 0.5 gives a decay of about 0.69, which halves
    // it. The floor keeps the logarithm finite at a drag of 1.
    const float decay = -std::log(std::max(1 - style.drag, 0.001f));
    const Vec2 finalVelocity = particle.gravity / decay;
    return particle.start + finalVelocity * age +
           (particle.velocity - finalVelocity) * (1 - std::exp(-decay * age)) / decay;
}

void Particles::Draw(DrawList& list, const Placement& placement) const {
    const auto paintOf = [&](const Material& used, Rgba tint) {
        const Paint own = Paint::Of(*this, placement, used);
        return Paint{own.color * tint, style.blend == Blend::Additive ? style.blend : own.blend};
    };
    for (const Particle& particle : living) {
        const float progress = particle.age / std::max(particle.life, 0.001f);
        const Rgba tint = particle.color * white.WithAlpha(style.alphaOverLife(progress));
        const float size = particle.size * style.sizeOverLife(progress);
        if (style.trail > 0) DrawTrail(list, particle, size, paintOf(trailMaterial ? *trailMaterial : material, tint));

        const Vec2 shape = particle.picture.size();
        // The longer side gets the particle's size: a picture of 200 by 100 at size 24 is drawn 24
        // by 12. The 1 guards against dividing by an empty picture's size.
        const Affine toWorld =
            Affine::From(PositionAt(particle, particle.age), particle.rotation + particle.spin * particle.age,
                         Vec2(size / std::max({shape.x, shape.y, 1.0f})));
        list.Quad(particle.picture, toWorld, Rect::Around({}, shape), paintOf(material, tint));
    }
}

void Particles::DrawTrail(DrawList& list, const Particle& particle, float size, Paint paint) const {
    std::array<Vec2, 5> way;
    // Limited by the age, so that the trail does not reach back before birth: at age 0.2 with a
    // trail of 0.4, the five points lie at ages 0.2, 0.15, 0.1, 0.05 and 0.
    const float seconds = std::min(style.trail, particle.age);
    for (size_t i = 0; i < way.size(); ++i)
        way[i] = PositionAt(particle, particle.age - seconds * float(i) / float(way.size() - 1));
    paint.color.a *= 0.6f;
    list.Line(Picture::White(), {}, way, size * 0.25f, 0, paint);
}

}  // namespace hx
