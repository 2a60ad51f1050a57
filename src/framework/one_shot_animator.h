#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace hx {

class Animator;

// The standard triggers; a member's name is the trigger's.
enum class AnimeTrigger { TrgIn = 1, TrgOut, TrgWindow, TrgWindowOFF };

struct AnimatorEventInfo {
    // The frame in which it came.
    int count = 0;
    std::string eventName;
    bool used = false;
};

// The code's handle on the animation of its object. The code sets triggers; the animation answers with events, which
// are recorded here and polled.
class OneShotAnimator : public Component {
public:
    enum class WaitLoopPhase { スタート, 待機状態, リスタート待ち };

    // The tag of a state in which the animation idles until it is told to go on.
    static constexpr const char* waitLoopTag = "消滅待機";

    bool dbgVerbose = false;

    void Play(std::string_view state, std::function<void()> action = {}, bool forceRewind = false);
    // The action runs once: at the animation's end event, or when the object is destroyed before that.
    void SetDestroyAction(std::function<void()> action) { destroyAction = std::move(action); }
    void Trigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    void SetTrigger(AnimeTrigger trigger);
    void SetBool(std::string_view name, bool on);
    // Sends the animation on and forgets its events. It counts as waiting again only once it has left the loop and
    // come back to one.
    void AnimeRestart(std::string_view trigger);
    // True once for an event that has come.
    bool CheckEventTrigger(std::string_view eventName);
    bool isWaitLoop() const { return phase == WaitLoopPhase::待機状態; }

    // The events that animations raise. A named one is absorbed while another of its name waits to be checked.
    void EventTrigger(std::string_view eventName);
    void EventTrigger_WaitLoop() { eventWaitLoop = true; }
    void EventTrigger_Destroy() { eventDestroy = true; }
    void KeepFps60(float seconds);
    void SwitchAchievementWindow();
    void OpenAchievementWindow();
    void CloseAchievementWindow();

private:
    void OnFrame() override;
    void OnDestroy() override { RunDestroyAction(); }

    Animator& Anime();
    AnimatorEventInfo* FindUnused(std::string_view eventName);
    void RunDestroyAction();

    std::vector<AnimatorEventInfo> events;
    bool eventWaitLoop = false;
    bool eventDestroy = false;
    WaitLoopPhase phase = WaitLoopPhase::スタート;
    Ref<Animator> anime;
    std::function<void()> destroyAction;
    bool destroyed = false;
};

}  // namespace hx
