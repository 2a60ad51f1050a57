#pragma once

#include "content/fx.h"
#include "content/skills/actor.h"
#include "content/ui/style.h"

namespace hx {
class AnimState;
}

namespace hx::fx {

// What the player sees and hears of one use of a skill, written out ahead in seconds from now. It plays in the world by
// itself, so it can die away after its skill is over. A Show is a handle, good until the show has ended.
class Show {
public:
    // Nothing of it may be left to see after so many seconds.
    explicit Show(float length);

    // Later props cover earlier ones. Lights lie under all props, and sparks fly over them.
    Actor& Prop(std::initializer_list<Picture> frames, Vec2 place) const;
    Actor& Prop(Picture picture, Vec2 place) const { return Prop({picture}, place); }
    Actor& Light(Picture picture, Vec2 place, Rgba color) const;
    // Dims the stage, so that the props stand out.
    void Veil(Span span, Rgba color = ui::night, float strength = 0.56f) const;
    // A frame that closes on a cell, and holds it until it is hit.
    void Mark(Span span, Vec2 cell, Rgba color = ui::paleGold) const;
    // A cell flashes, and glows on for a moment.
    void Hit(float time, Vec2 cell, Rgba color = ui::paleGold) const;
    void Ring(float time, Vec2 place, Rgba color, float size) const;

    void Burst(float time, Vec2 place, ParticleStyle style) const;
    // Particles at the style's rate, from a place or from wherever an actor is.
    void Stream(Span span, Vec2 place, ParticleStyle style) const;
    void Trail(Span span, const Actor& actor, ParticleStyle style) const;

    void Shake(float time, float strength) const;

private:
    Actor& Cast(Node body, std::vector<Picture> frames, Vec2 place) const;
    Node Emit(Span span, ParticleStyle style) const;

    Node root;
    AnimState* timeline;
};

// Pictures that fly apart and fall.
ParticleStyle Scatter(std::vector<Picture> pictures, int count, float size, float speed = 520);
// Pictures that well up and drift upward, so many a second within an area.
ParticleStyle Rising(std::vector<Picture> pictures, float rate, float size, Vec2 area, float speed = 220);
// Glitter and puffs for a Trail.
ParticleStyle Glitter(Rgba color, float rate = 60);
ParticleStyle Puffs(Rgba color, float rate = 24);

}  // namespace hx::fx
