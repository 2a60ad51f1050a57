/*
 * Keeps the running tweens in one list and moves them each frame. StepAll adds to a tween's
 * elapsed time and calls Seek, which shows the progress or, at the end, completes the tween; parts
 * of a sequence are skipped there and moved by the sequence's own Show. Handles share one State
 * with the list. Actions may kill tweens, make new ones or drop handles, so a tween is marked as
 * over before its closing actions run.
 */
#include "engine/anim/tween.h"

#include <algorithm>

#include "engine/core/guarded.h"
#include "engine/core/local.h"

namespace hx {

struct Tween::State {
    // A tween of a sequence, and when it begins.
    struct Part {
        float begin;
        std::shared_ptr<State> tween;
    };

    Ref<const Entity> owner;
    // May be 0: Seek then completes at once and does not divide by it.
    float seconds = 0;
    float elapsed = 0;
    bool isPaused = false;
    bool isOver = false;
    bool isPart = false;
    Ease ease = Ease::Linear;
    Curve curve;
    Starter start;
    std::function<void(float)> write;
    std::function<void()> onComplete, onKill;
    std::vector<Part> parts;

    bool IsLive() const { return !isOver && owner; }

    // Shows the tween as it is at a time since its beginning, and completes it at its end.
    void Seek(float time) { time < seconds ? Show(time / seconds) : Complete(); }

    void Show(float progress) {
        if (!parts.empty()) return ShowParts(progress);
        // The starter is taken out before it runs, so it runs once. A tween completed before its
        // first step also starts here, and goes straight to its end.
        if (start) write = std::exchange(start, {})();
        // A curve with keys wins over the ease. It is asked for a progress from 0 to 1, not for
        // seconds.
        if (write) write(curve.keys.empty() ? Eased(ease, progress) : curve(progress));
    }

    // A part's action may kill the sequence.
    void ShowParts(float progress) {
        // Complete sets isOver before it shows the end, so only a change during the loop counts as
        // a kill.
        const bool wasOver = isOver;
        for (size_t i = 0; i < parts.size() && isOver == wasOver; ++i) {
            const auto [begin, tween] = parts[i];
            if (!tween->IsLive() || progress * seconds < begin) continue;
            // In a sequence of 0.25 and then 0.5 seconds, progress 0.5 is 0.375 seconds: the first
            // part is past its end and completes, the second is shown at 0.125 of its 0.5.
            progress < 1 ? tween->Seek(progress * seconds - begin) : tween->Complete();
        }
    }

    // It is over before anything is called, so an action that kills it again does nothing.
    void Complete() {
        isOver = true;
        Show(1);
        if (const auto action = onComplete; action && owner) action();
        End();
    }

    // The unfinished parts of a sequence get no kill action from this; Forget later just marks
    // them as over.
    void End() {
        isOver = true;
        if (const auto action = std::exchange(onKill, {}); action && owner) action();
    }

    // An action may hold the tween's own handle, and would keep it in memory for good.
    void Forget() {
        isOver = true;
        for (const Part& part : parts) part.tween->Forget();
        start = {};
        write = {};
        onComplete = onKill = {};
    }
};

namespace {

struct Tweens {
    std::vector<std::shared_ptr<Tween::State>> all;

    ~Tweens() {
        for (const auto& tween : all) tween->Forget();
    }
};

enum class Space { World, Parent };

void Place(Object& object, Space space, Vec2 point) {
    if (space == Space::World) return object.SetWorldPosition(point);
    object.position = point;
}

Tween TweenThrough(Object& object, Space space, std::vector<Vec2> points, float seconds) {
    return Tween(object, seconds, [&object, space, way = std::move(points)]() mutable {
        way.insert(way.begin(), space == Space::World ? object.WorldPosition() : object.position);
        // The distance along the way at each point. For (0,0), (3,0), (3,1) it is 0, 3, 4, so t =
        // 0.875 means 3.5, half of the second leg.
        std::vector<float> reach{0};
        for (size_t i = 1; i < way.size(); ++i) reach.push_back(reach.back() + glm::distance(way[i - 1], way[i]));

        return [&object, space, way, reach](float t) {
            // With no points given, the way is only its start, and reach[1] below would not exist.
            if (t == 1 || reach.back() == 0) return Place(object, space, way.back());
            const float distance = t * reach.back();
            size_t leg = 1;
            while (leg + 1 < way.size() && reach[leg] < distance) ++leg;
            const float legLength = reach[leg] - reach[leg - 1];
            Place(object, space,
                  Lerp(way[leg - 1], way[leg], legLength > 0 ? (distance - reach[leg - 1]) / legLength : 1));
        };
    });
}

}  // namespace

Tween::Tween(const Entity& owner, float seconds, Starter start) : state(std::make_shared<State>()) {
    state->owner = owner;
    state->seconds = std::max(seconds, 0.0f);
    state->start = std::move(start);
    Local<Tweens>().all.push_back(state);
}

void Tween::StepAll(float seconds) {
    auto& tweens = Local<Tweens>().all;
    // Tweens made by an action are appended and wait for the next step. The list may move then,
    // but the State behind the reference stays where it is.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        State& tween = *tweens[i];
        if (!tween.IsLive() || tween.isPaused || tween.isPart) continue;
        tween.elapsed += seconds;
        if (!Guarded(tween.owner.Get(), [&] { tween.Seek(tween.elapsed); })) tween.isOver = true;
    }
    std::erase_if(tweens, [](const auto& tween) {
        // A part keeps its functions when it leaves the list, since its sequence still has to play
        // it.
        if (!tween->IsLive() && !tween->isPart) tween->Forget();
        return !tween->IsLive() || tween->isPart;
    });
}

Tween::operator bool() const { return state && state->IsLive(); }

bool Tween::IsPlaying() const { return *this && !state->isPaused; }

Tween Tween::WithEase(Ease ease) const {
    if (*this) state->ease = ease;
    return *this;
}

Tween Tween::WithEase(Curve curve) const {
    if (*this) state->curve = std::move(curve);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const {
    if (*this) state->onComplete = std::move(action);
    return *this;
}

Tween Tween::OnKill(std::function<void()> action) const {
    if (*this) state->onKill = std::move(action);
    return *this;
}

Tween Tween::Pause() const {
    if (*this) state->isPaused = true;
    return *this;
}

Tween Tween::Play() const {
    if (*this) state->isPaused = false;
    return *this;
}

void Tween::Kill(bool complete) const {
    if (!*this) return;
    // An action may drop this very handle.
    const auto tween = state;
    complete ? tween->Complete() : tween->End();
}

Sequence::Sequence(const Entity& owner) : Tween(owner, 0, {}) {}

Sequence Sequence::Insert(float begin, const Tween& tween) const {
    if (!*this || !tween) return *this;
    tween.state->isPart = true;
    state->parts.push_back({begin, tween.state});
    // The part's length is read now, so a nested sequence must be filled before it is inserted.
    state->seconds = std::max(state->seconds, begin + tween.state->seconds);
    return *this;
}

Sequence Sequence::Append(const Tween& tween) const { return Insert(state->seconds, tween); }

// After an Append of 0.5 seconds at 0, a Join of 0.75 also begins at 0, and the next Append begins
// at 0.75.
Sequence Sequence::Join(const Tween& tween) const {
    return Insert(state->parts.empty() ? 0 : state->parts.back().begin, tween);
}

Sequence Sequence::Wait(float seconds) const { return *this ? Append(Tween(*state->owner, seconds, {})) : *this; }

// A tween of no length completes as soon as the sequence reaches it, and that runs the action.
Sequence Sequence::Call(std::function<void()> action) const {
    return *this ? Append(Tween(*state->owner, 0, {}).OnComplete(std::move(action))) : *this;
}

// Parts are passed over, so this reaches a part only through the owner of its sequence.
void KillTweens(const Entity& owner, bool complete) {
    const auto& tweens = Local<Tweens>().all;
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        Tween::State& tween = *tweens[i];
        if (tween.IsLive() && !tween.isPart && tween.owner == &owner) complete ? tween.Complete() : tween.End();
    }
}

Tween TweenValue(const Entity& owner, float from, float to, float seconds, std::function<void(float)> write) {
    return Tween(owner, seconds, [from, to, write = std::move(write)] {
        return [from, to, write](float t) { write(Lerp(from, to, t)); };
    });
}

Tween TweenMove(Object& object, Vec2 world, float seconds) { return TweenPath(object, {world}, seconds); }

Tween TweenPath(Object& object, std::vector<Vec2> points, float seconds) {
    return TweenThrough(object, Space::World, std::move(points), seconds);
}

Tween TweenLocalPath(Object& object, std::vector<Vec2> points, float seconds) {
    return TweenThrough(object, Space::Parent, std::move(points), seconds);
}

}  // namespace hx
