/*
 * Passes triggers and states on to the animator, and turns what the animation raises into state
 * that callers poll. Named events wait in a list until they are checked. OnFrame combines the loop
 * event with the state's tag to advance the phase, and carries out the end event.
 */
#include "framework/one_shot_animator.h"

#include "engine/anim/animator.h"
#include "engine/prelude.h"

namespace hx {
namespace {

constexpr float removalDelay = 0.1f;

}  // namespace

Animator& OneShotAnimator::Anime() {
    if (!anime) anime = Node(object()).Get<Animator>();
    return *anime;
}

void OneShotAnimator::Play(std::string_view state, std::function<void()> action, bool forceRewind) {
    // Replaces an earlier action without running it, so a call with no action clears it.
    destroyAction = std::move(action);
    Anime().Play(state, forceRewind);
}

void OneShotAnimator::Trigger(std::string_view trigger) {
    if (dbgVerbose) Log::Info("Trigger:{0}", trigger);
    Anime().SetTrigger(trigger);
}

void OneShotAnimator::ResetTrigger(std::string_view trigger) {
    if (dbgVerbose) Log::Info("ResetTrigger:{0}", trigger);
    Anime().ResetTrigger(trigger);
}

void OneShotAnimator::SetTrigger(AnimeTrigger trigger) { Trigger(EnumName(trigger)); }

void OneShotAnimator::SetBool(std::string_view name, bool on) { Anime().SetBool(name, on); }

void OneShotAnimator::AnimeRestart(std::string_view trigger) {
    phase = WaitLoopPhase::リスタート待ち;
    // If this stayed set, OnFrame would see the loop as never left, and the phase would be stuck
    // at リスタート待ち.
    eventWaitLoop = false;
    events.clear();
    if (dbgVerbose) Log::Info("AnimeRestart:{0}", object().name);
    Trigger(trigger);
}

AnimatorEventInfo* OneShotAnimator::FindUnused(std::string_view eventName) {
    for (AnimatorEventInfo& event : events) {
        if (!event.used && event.eventName == eventName) return &event;
    }
    return nullptr;
}

bool OneShotAnimator::CheckEventTrigger(std::string_view eventName) {
    AnimatorEventInfo* event = FindUnused(eventName);
    if (!event) return false;
    // A used entry stays in the list until AnimeRestart, but no longer blocks a new event of its
    // name.
    event->used = true;
    if (dbgVerbose) Log::Info("EventTrigger true:{0}:{1}", event->count, eventName);
    return true;
}

void OneShotAnimator::EventTrigger(std::string_view eventName) {
    if (FindUnused(eventName)) return;
    events.push_back({Time::Frame(), std::string(eventName)});
    if (dbgVerbose) Log::Info("EventTrigger : {0}", eventName);
}

void OneShotAnimator::OnFrame() {
    // The call to Anime() also fills the reference that the next line uses directly.
    if (destroyed || !Anime().HasStates()) return;
    const bool isTagged = anime->IsStateTagged(waitLoopTag);

    if (eventDestroy) {
        object().Destroy(removalDelay);
        RunDestroyAction();
    }

    const bool inLoop = eventWaitLoop || isTagged;
    // The phase moves at most one step in a frame, and leaves 待機状態 only through AnimeRestart.
    if (phase == WaitLoopPhase::スタート && inLoop) {
        phase = WaitLoopPhase::待機状態;
    } else if (phase == WaitLoopPhase::リスタート待ち && !inLoop) {
        phase = WaitLoopPhase::スタート;
    }
    if (dbgVerbose) Log::Info("phase:{0}, eventWaitLoop:{1}, isTag:{2}", phase, eventWaitLoop, isTagged);
}

void OneShotAnimator::RunDestroyAction() {
    // The flag is set before the action runs, so neither the later OnDestroy nor a call from
    // within the action can run it again.
    if (std::exchange(destroyed, true)) return;
    if (const auto action = std::exchange(destroyAction, nullptr)) action();
}

}  // namespace hx
