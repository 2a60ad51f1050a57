#pragma once

#include <optional>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/draw/drawable.h"
#include "engine/draw/picture.h"

namespace hx {

struct Paint;

// A value that is rolled anew for each particle.
struct Spread {
    float min = 0;
    float max = min;
};

// What a particle effect looks like. Lengths are reference pixels, on the board as on a canvas.
struct ParticleStyle {
    // Each particle takes one of each.
    std::vector<Picture> pictures;
    std::vector<Rgba> colors{white};
    Blend blend = Blend::Normal;

    // Thrown at once on Play, and then so many a second for `duration` seconds, or over and over when it loops.
    int burst = 0;
    float rate = 0;
    float duration = 1;
    bool loops = false;

    // Particles are born within this box and this far from its centre in their direction.
    Vec2 area{};
    float radius = 0;
    Spread life{0.6f};
    Spread size{24};
    Spread speed{100};
    Spread direction{0, 360};
    Spread rotation{0};
    Spread spin{0};
    Vec2 gravity{};
    // The share of its speed that a particle loses in a second.
    float drag = 0;
    // Factors over a particle's life, from 0 to 1.
    Curve sizeOverLife{{0, 1}};
    Curve alphaOverLife{{0.5f, 1}, {1, 0}};
    // Seconds of its way that a particle drags behind it.
    float trail = 0;
};

// Throws particles from its object. They stay in the world when the object moves on.
class Particles : public Drawable {
public:
    Particles() = default;
    explicit Particles(ParticleStyle style, bool playsOnEnable = true)
        : style(std::move(style)), playsOnEnable(playsOnEnable) {}

    ParticleStyle style;
    bool playsOnEnable = true;
    std::optional<Material> trailMaterial;

    void Play();
    // Throws no more; the living ones fly on.
    void Stop();
    // True while it throws or a particle lives.
    bool IsPlaying() const;
    int Count() const;

    void Draw(DrawList& list, const Placement& placement) const override;

private:
    // As it was born, in the world's units.
    struct Particle {
        Picture picture;
        Rgba color;
        Vec2 start, velocity, gravity;
        float size, rotation, spin, life;
        float age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnFrameEnd() override;
    void Throw(const Affine& birthplace);
    Vec2 PositionAt(const Particle& particle, float age) const;
    void DrawTrail(DrawList& list, const Particle& particle, float size, Paint paint) const;

    std::vector<Particle> living;
    bool isThrowing = false;
    float elapsed = 0;
    // Particles that are due; the fraction is carried over.
    float owed = 0;
};

}  // namespace hx
