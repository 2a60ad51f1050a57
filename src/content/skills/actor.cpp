/*
 * Stores a performance as keyframe curves and plays it back for a given time. The chained methods
 * append keys through Key, and Pose samples the curves and writes the result to the body node and
 * its sprite. Size, Angle, PopIn and FadeIn replace a whole curve instead, so they must come
 * before other changes of the same kind.
 */
#include "content/skills/actor.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/sprite_renderer.h"

namespace hx::fx {
namespace {

constexpr float framesPerSecond = 12;

}  // namespace

// A wave is at zero at time 0 and peaks after a quarter of its period. The period divides, so it
// must not be zero.
float Actor::Wave::operator()(float time) const { return height * std::sin(time / period * 2 * pi); }

// The body needs at least one child, since the first one carries the sprite, and the list of
// frames must not be empty, since Pose takes a remainder by its size.
Actor::Actor(Node body, std::vector<Picture> frames, Vec2 place)
    : body(body), picture(*body->children().front()), frames(std::move(frames)), x{{0, place.x}}, y{{0, place.y}} {}

Actor& Actor::Size(Vec2 factors) {
    width = {{0, factors.x}};
    height = {{0, factors.y}};
    return *this;
}

Actor& Actor::Angle(float degrees) {
    angle = {{0, degrees}};
    return *this;
}

Actor& Actor::Tint(Rgba color) {
    picture.Get<SpriteRenderer>().color = color;
    return *this;
}

Actor& Actor::Pivot(Vec2 point) {
    // The picture is shifted the opposite way inside the body, which puts the chosen point on the
    // body's origin. Scaling and turning the body then happen about that point.
    picture.At(-point / pixelsPerUnit);
    return *this;
}

Actor& Actor::Face(float side) {
    facing = side < 0 ? -1 : 1;
    return *this;
}

Actor& Actor::From(float time) {
    // Only keys added later use the new origin; those already in the curves stay where they are.
    origin = time;
    return *this;
}

Actor& Actor::Key(Curve& curve, Span span, float value, Ease ease) {
    // This must be a copy: the first push_back may move the keys and leave a reference dangling.
    const Keyframe last = curve.keys.back();
    // The first key holds the old value until the change begins. Clamping to the last time keeps
    // the keys in order: after a key at 0.5, a span of 0.3 to 0.8 runs from 0.5 to 0.8, and one of
    // 0.1 to 0.2 becomes a jump at 0.5.
    curve.keys.push_back({std::max(origin + span.from, last.time), last.value});
    curve.keys.push_back({std::max(origin + span.to, last.time), value, ease});
    return *this;
}

Actor& Actor::Move(Span span, Vec2 to, Ease ease) { return Key(x, span, to.x, ease).Key(y, span, to.y, ease); }

Actor& Actor::Hop(Span span, float peak) {
    const float middle = (span.from + span.to) / 2;
    return Key(lift, {span.from, middle}, peak, Ease::OutQuad).Key(lift, {middle, span.to}, 0, Ease::InQuad);
}

Actor& Actor::Spiral(Span span, Vec2 centre, float turns) {
    constexpr int steps = 32;
    // The start is where the last keys leave the actor, so earlier moves must be added first.
    const Vec2 start = Vec2{x.keys.back().value, y.keys.back().value} - centre;
    const auto timeOf = [&](int step) { return Lerp(span.from, span.to, float(step) / steps); };
    for (int step = 1; step <= steps; ++step) {
        const float done = float(step) / steps;
        // The distance shrinks evenly to zero while the angle runs on. With one turn, step 16 of
        // 32 is on the opposite side at half the distance, and the last step is the centre itself.
        const Vec2 offset = Direction(AngleOf(start) + 360 * turns * done) * glm::length(start) * (1 - done);
        Move({timeOf(step - 1), timeOf(step)}, centre + offset, Ease::Linear);
    }
    return *this;
}

Actor& Actor::Grow(Span span, Vec2 factors, Ease ease) {
    return Key(width, span, factors.x, ease).Key(height, span, factors.y, ease);
}

Actor& Actor::Turn(Span span, float degrees, Ease ease) { return Key(angle, span, degrees, ease); }

Actor& Actor::Squash(float time, float amount) {
    return Key(squash, {time, time + 0.05f}, amount, Ease::OutQuad)
        .Key(squash, {time + 0.05f, time + 0.22f}, 0, Ease::OutBack);
}

Actor& Actor::Hover(float reach, float period) {
    hover = {reach, period};
    return *this;
}

Actor& Actor::Rock(float degrees, float period) {
    rock = {degrees, period};
    return *this;
}

Actor& Actor::PopIn(float time, float seconds) {
    // Starting from zero keeps the actor invisible until its entrance.
    presence = {{0, 0}};
    return Key(presence, {time, time + seconds}, 1, Ease::OutBack);
}

Actor& Actor::PopOut(float time, float seconds) { return Key(presence, {time, time + seconds}, 0, Ease::InBack); }

Actor& Actor::FadeIn(float time, float seconds) {
    alpha = {{0, 0}};
    return Key(alpha, {time, time + seconds}, 1, Ease::OutQuad);
}

Actor& Actor::FadeOut(float time, float seconds) { return Key(alpha, {time, time + seconds}, 0, Ease::InQuad); }

Vec2 Actor::PlaceAt(float time) const { return {x(time), y(time) + lift(time) + hover(time)}; }

void Actor::Pose(float time) const {
    const float flat = squash(time);
    body->position = PlaceAt(time);
    // Squash widens as it flattens: 0.25 gives 1.25 times the width and 0.75 times the height.
    body->scale = Vec2{facing * width(time) * (1 + flat), height(time) * (1 - flat)} * presence(time);
    body->rotation = facing * (angle(time) + rock(time));
    body->alpha = alpha(time);
    // Two frames swap every twelfth of a second. The time must not be negative, as it is cast to
    // an unsigned type.
    picture.Get<SpriteRenderer>().sprite = frames[size_t(time * framesPerSecond) % frames.size()];
}

}  // namespace hx::fx
