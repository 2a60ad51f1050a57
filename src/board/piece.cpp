/*
 * Moves a piece in two stages: TransitMove changes the cell and queues the target, and an
 * animation then brings the picture there. An instant move settles on the spot, a fall waits in
 * the queue for TransitMoveFlush, and other moves are handed to the derived class through
 * OnDepart. TransitMoveFix closes a move by emptying the queue and putting the object on its last
 * target. Ending a tween early also runs its completion, which can come back into TransitMoveFix,
 * so the order of steps around ClearTween matters.
 */
#include "board/piece.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/draw/sprite_renderer.h"
#include "framework/common_effects.h"
#include "framework/tween_extensions.h"

namespace hx {
namespace {

using Block::InterType;

constexpr float vanishDelay = 0.1f;

// Refers to a set inside the effects, which must outlive it.
struct TimedMove {
    float seconds;
    const CommonEffects::AnimationSet& set;
};

TimedMove TimingOf(const CommonEffects& effects, InterType type) {
    switch (type) {
        case InterType::Achilles: return {effects.achillesDuration, effects.achillesAnimationSet};
        case InterType::ShuffleIn: return {effects.shuffleInDuration, effects.shuffleAnimationSet};
        case InterType::ShuffleOut: return {effects.shuffleOutDuration, effects.shuffleAnimationSet};
        // A fall has no entry of its own, as Fall works out its time from the distance.
        default: return {effects.shuffleDuration, effects.shuffleAnimationSet};
    }
}

Tween EasedBy(const CommonEffects::AnimationSet& set, const Tween& move) {
    // A named ease, when set, takes precedence over the curve.
    return set.moveEase != Ease::Unset ? move.WithEase(set.moveEase) : move.WithEase(set.move);
}

// Searches depth first: what lies below a child comes before the next child.
SpriteRenderer* RendererBelow(const Object& parent, std::string_view name) {
    for (const Object* child : parent.children()) {
        if (child->name == name) return child->Peek<SpriteRenderer>();
        if (SpriteRenderer* found = RendererBelow(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void Piece::TransitMove(int x, int y, InterType type, bool fake) {
    // A move that ends empties the queue, so one that still runs has to end before this one is queued.
    ClearTween();
    // Riders go along on real moves but stay behind on fake ones.
    if (!fake) {
        for (const auto& rider : Riders()) rider->TransitMove(x, y, type, false);
    }
    Enqueue({x, y}, type, fake);
    // Comes after Enqueue, because the order is worked out from the new cell.
    UpdateSorting();
    if (type == InterType::Instant) {
        TransitMoveFix(fake, false);
    } else {
        OnDepart({x, y}, type, fake);
    }
}

void Piece::Enqueue(Block::IVector2 cell, InterType type, bool fake) {
    // Taken before the cell is overwritten, since the distance and route of a fall start here.
    const Block::IVector2 from = addr();
    const bool changesCell = !fake || FakeMovesChangeCell();
    if (changesCell) {
        mx = cell.x;
        my = cell.y;
    }
    // A repeat of the last target is logged and not queued, though the cell has been set by then.
    if (std::exchange(lastQueuedTarget, cell) == cell) {
        Log::Warning("TransitMove: dup target :{0}:({1},{2},{3},{4})", object().name, cell.x, cell.y, type, fake);
    } else if (type == InterType::Gravity && changesCell) {
        target.emplace_back(cell, type, Block::GetDist(from, cell), fake);
        std::ranges::copy(Block::CalcRoute(from, cell), std::back_inserter(route));
    } else {
        // Such a move counts as one cell, however far it goes.
        target.emplace_back(cell, type, 1, fake);
        route.push_back(cell);
    }
}

void Piece::TransitMoveFix(bool fake, bool ahead) {
    // With `ahead` the queue and the animations are left running, and the piece is merely told to
    // settle.
    if (!ahead) {
        // With an empty queue the piece goes back to the target it last settled on.
        if (!target.empty()) lastTarget = target.back();
        target.clear();
        route.assign(1, lastTarget.m);
        // The queue is emptied first, so that a completion which calls this method again finds
        // nothing left to take.
        ClearTween();
        object().position = lastTarget.r;
        object().name = NameAtCell();
    }
    OnSettle(fake);
}

void Piece::TransitMoveFlush(int intervalMax) {
    for (const auto& rider : Riders()) rider->TransitMoveFlush(intervalMax);
    if (HasFallQueued()) ClearTween();
    // Asked again because ending a running move may have emptied the queue.
    if (HasFallQueued()) {
        Fall(intervalMax);
    } else if (IsMoving() && !IsTravelling()) {
        // It was sent to where it stood, and no animation is left to end its move.
        TransitMoveFix(false, false);
    }
}

void Piece::SetMoveInterval(int steps) {
    interval = steps;
    for (const auto& rider : Riders()) rider->SetMoveInterval(steps);
}

int Piece::moveDist() const {
    int cells = 0;
    for (const Block::ToQ& stop : target) cells += stop.mvDist;
    return cells;
}

bool Piece::HasFallQueued() const {
    return std::ranges::any_of(target, [](const Block::ToQ& stop) { return stop.type == InterType::Gravity; });
}

void Piece::Fall(int intervalMax) {
    std::vector<Vec2> way;
    // The path takes in the whole queue, including stops that are not falls.
    for (const Block::ToQ& stop : target) way.push_back(stop.r);
    const int cells = moveDist();
    const auto& set = commonEffects->GetGravityAnimationSetFirst(cells);
    const float rate = commonEffects->GetDurationRate(intervalMax);
    // With a rate of 1 and 0.05 seconds per cell, falls of 2 and 3 cells together take 0.25
    // seconds.
    const float seconds = rate * float(cells) * commonEffects->gravityDurationFirst;

    if (interval > 0) FadeIn(rate * commonEffects->gravityIntervalDuration * float(interval));
    moveTwn1 = EasedBy(set, TweenLocalPath(object(), std::move(way), seconds)).OnComplete([this] {
        OnArrive(InterType::Gravity);
    });
    Squash(seconds, set.scaleX, set.scaleY);
    // Without an interval there is no fade, moveTwn0 is empty, and the fall starts at once.
    TweenerPseudoAppend({}, moveTwn0, {moveTwn1, moveTwn1X, moveTwn1Y});
    firstMove = false;
}

// The new blocks of a column all wait on one spot, so each shows only when its turn is near.
void Piece::FadeIn(float seconds) {
    Object& faded = body().object;
    faded.alpha = 0;
    // The rise starts at 0.3 of the time for an interval of 1 and at 0.9 for 7. As the time grows
    // with the interval, the rise itself lasts 0.7 of one step in both cases. The interval must be
    // above 0, which Fall has checked.
    moveTwn0 = TweenTo(faded, faded.alpha, 1.0f, seconds).WithEase(Curve{{1 - 0.7f / float(interval), 0}, {1, 1}});
}

void Piece::Glide(Block::IVector2 cell, InterType type) {
    const auto [seconds, set] = TimingOf(*commonEffects, type);
    moveTwn1 = EasedBy(set, TweenTo(object(), object().position, Block::m2r(cell), seconds)).OnComplete([this, type] {
        OnArrive(type);
    });
}

// Uses the same timing as Glide, so the two end together when started together.
void Piece::Squash(InterType type) {
    const auto [seconds, set] = TimingOf(*commonEffects, type);
    Squash(seconds, set.scaleX, set.scaleY);
}

void Piece::Squash(float seconds, const Curve& scaleX, const Curve& scaleY) {
    const auto [squashed, scale] = body();
    moveTwn1X = TweenShakeLocalScaleX(squashed, seconds, scale).WithEase(scaleX);
    moveTwn1Y = TweenShakeLocalScaleY(squashed, seconds, scale).WithEase(scaleY);
}

void Piece::Shrink(InterType type) {
    const auto [seconds, set] = TimingOf(*commonEffects, type);
    Object& shrunk = body().object;
    moveTwn1X = TweenTo(shrunk, shrunk.scale.x, 0.0f, seconds).WithEase(set.scaleX);
    moveTwn1Y = TweenTo(shrunk, shrunk.scale.y, 0.0f, seconds).WithEase(set.scaleY);
}

void Piece::ClearTween() {
    // Each handle is emptied before its tween is ended. A completion that calls ClearTween again
    // therefore does not end the same tween twice.
    for (Tween* tween : {&moveTwn0, &moveTwn1, &moveTwn1X, &moveTwn1Y}) std::exchange(*tween, {}).Kill(true);
}

void Piece::TweenerPseudoAppend(std::function<void()> onComplete, const Tween& before, std::vector<Tween> afters) {
    // With nothing to wait for, `afters` keep running and `onComplete` is not called.
    if (!before) return;
    for (const Tween& after : afters) after.Pause();
    before.OnComplete([onComplete = std::move(onComplete), afters = std::move(afters)] {
        if (onComplete) onComplete();
        for (const Tween& after : afters) after.Play();
    });
}

void Piece::Vanish() {
    if (!std::exchange(isVanished, true)) object().Destroy(vanishDelay);
}

void Piece::Enter(Block::IVector2 cell, InterType type) {
    if (type == InterType::Gravity) {
        // With a supply height of 8, a piece for cell (3, 2) is first put at (3, 10) and falls
        // from there.
        TransitMove({cell.x, cell.y + commonEffects->gravitySupplyHeight}, InterType::Instant);
    }
    TransitMove(cell, type);
    // Set last, and cleared by Fall once the flush starts the drop.
    firstMove = true;
}

// The memory of past targets comes along too: a rider that kept its own could refuse the carrier's next order as a
// repeat, and stay behind.
void Piece::RideOn(const Piece& carrier) {
    // Running tweens are not taken over; the copied queue gives the rider a fall of its own at the
    // next flush.
    object().position = carrier.object().position;
    mx = carrier.mx;
    my = carrier.my;
    target = carrier.target;
    route = carrier.route;
    lastTarget = carrier.lastTarget;
    lastQueuedTarget = carrier.lastQueuedTarget;
    UpdateSorting();
}

// From order 250, cell (3, 4) gives 258 and the lower cell (3, 2) gives 278. The clamp keeps the
// result within its hundred, so rows from 10 up share the bottom value, here 200.
int Piece::OrderAtCell(int order) const { return order - order % 100 + 99 - std::clamp(10 * my + (mx & 1), 0, 99); }

Ref<SpriteRenderer> Piece::FindRenderer(std::string_view name) const {
    SpriteRenderer* found = RendererBelow(object(), name);
    if (!found) throw std::logic_error(Format("{0} has no picture \"{1}\"", object().name, name));
    return found;
}

}  // namespace hx
