#pragma once

#include <vector>

#include "engine/anim/ease.h"
#include "engine/draw/picture.h"
#include "engine/scene/node.h"

namespace hx::fx {

// From one time of a show to another, in seconds.
struct Span {
    float from = 0;
    float to = 0;
};

// A picture in a show, and its part: where it goes, and how it turns, grows and fades. Changes of one kind are given in
// the order of their times, and each goes on from where the last one ended.
class Actor {
public:
    // Several pictures are shown in turn, as the steps of a run or the beats of a wing.
    Actor(Node body, std::vector<Picture> frames, Vec2 place);

    // How it stands at first.
    Actor& Size(float factor) { return Size(Vec2(factor)); }
    Actor& Size(Vec2 factors);
    Actor& Angle(float degrees);
    Actor& Tint(Rgba color);
    // The point of the picture that stands on its place, in reference pixels from the centre.
    Actor& Pivot(Vec2 point);
    // Mirrors it, with all its turns, when the side is negative.
    Actor& Face(float side);

    // All times that are given from now on count from this one.
    Actor& From(float time);

    Actor& Move(Span span, Vec2 to, Ease ease = Ease::InOutSine);
    // A jump, on top of whatever way it goes. A negative height is a swoop.
    Actor& Hop(Span span, float peak);
    Actor& Leap(Span span, Vec2 to, float height) { return Move(span, to, Ease::Linear).Hop(span, height); }
    // Once around the place at its own distance, or so many times, and ever closer.
    Actor& Spiral(Span span, Vec2 centre, float turns);
    Actor& Grow(Span span, float factor, Ease ease = Ease::OutBack) { return Grow(span, Vec2(factor), ease); }
    Actor& Grow(Span span, Vec2 factors, Ease ease);
    Actor& Turn(Span span, float degrees, Ease ease = Ease::InOutSine);
    // It is pressed flat, and springs back.
    Actor& Squash(float time, float amount = 0.25f);
    // These go on throughout.
    Actor& Hover(float reach, float period);
    Actor& Rock(float degrees, float period);

    // Its entrance and its exit.
    Actor& PopIn(float time, float seconds = 0.2f);
    Actor& PopOut(float time, float seconds = 0.18f);
    Actor& FadeIn(float time, float seconds = 0.15f);
    Actor& FadeOut(float time, float seconds = 0.2f);

    Vec2 PlaceAt(float time) const;
    void Pose(float time) const;

private:
    struct Wave {
        float height = 0;
        float period = 1;

        float operator()(float time) const;
    };

    Actor& Key(Curve& curve, Span span, float value, Ease ease);

    const Node body;
    const Node picture;
    const std::vector<Picture> frames;
    Curve x, y, lift{{0, 0}}, angle{{0, 0}}, squash{{0, 0}};
    Curve width{{0, 1}}, height{{0, 1}}, presence{{0, 1}}, alpha{{0, 1}};
    Wave hover, rock;
    float facing = 1;
    float origin = 0;
};

}  // namespace hx::fx
