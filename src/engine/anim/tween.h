#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/scene/object.h"

namespace hx {

// A handle to a value on its way. A tween plays from the frame in which it is made, is linear unless told otherwise,
// and ends silently with its owner. Every operation on an empty or ended handle does nothing.
class Tween {
public:
    struct State;
    // Called when the tween first moves, so that it starts from the values of that moment; gives the function that
    // takes the eased progress.
    using Starter = std::function<std::function<void(float)>()>;

    Tween() = default;
    Tween(const Entity& owner, float seconds, Starter start);

    // True until it has completed or was killed.
    explicit operator bool() const;
    bool IsPlaying() const;

    Tween WithEase(Ease ease) const;
    Tween WithEase(Curve curve) const;
    // Each of these replaces an earlier action. The kill action runs however the tween ends, after the other.
    Tween OnComplete(std::function<void()> action) const;
    Tween OnKill(std::function<void()> action) const;

    Tween Pause() const;
    Tween Play() const;
    // With `complete` it jumps to its end and runs its completion action first.
    void Kill(bool complete = false) const;

    // The engine's step for all tweens.
    static void StepAll(float seconds);

protected:
    std::shared_ptr<State> state;
    friend class Sequence;
};

// Tweens, pauses and actions one after another, as one tween.
class Sequence : public Tween {
public:
    explicit Sequence(const Entity& owner);

    Sequence Append(const Tween& tween) const;
    // Runs beside the one appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Wait(float seconds) const;
    Sequence Call(std::function<void()> action) const;

private:
    Sequence Insert(float begin, const Tween& tween) const;
};

void KillTweens(const Entity& owner, bool complete = false);

Tween TweenValue(const Entity& owner, float from, float to, float seconds, std::function<void(float)> write);

// Takes a field of the owner (a float, Vec2 or Rgba) from wherever it is to a value:
// TweenTo(image, image.color.a, 0.0f, 0.3f).
template <class T>
Tween TweenTo(const Entity& owner, T& field, const std::type_identity_t<T>& to, float seconds) {
    return Tween(owner, seconds,
                 [&field, to] { return [&field, to, from = field](float t) { field = Lerp(from, to, t); }; });
}

Tween TweenMove(Object& object, Vec2 world, float seconds);
// Goes from where the object is through the world points in straight lines, at an even pace.
Tween TweenPath(Object& object, std::vector<Vec2> points, float seconds);
// The same through points of its parent's space.
Tween TweenLocalPath(Object& object, std::vector<Vec2> points, float seconds);

}  // namespace hx
