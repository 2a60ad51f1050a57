#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/scene/node.h"

namespace hx {

class Animator;

// What an animation can drive on an object. Active is on from 0.5.
enum class Prop { ShiftX, ShiftY, Scale, ScaleX, ScaleY, Rotation, Alpha, Active };

// One state of an animation graph: what it moves, what it reports, and where it leads. Times are seconds from the
// state's start. What a state does not drive keeps its value.
class AnimState {
public:
    using Condition = std::function<bool(const Animator&)>;

    AnimState(Animator& animator, std::string name, float length);

    AnimState& Loop();
    // Loops at the pace of the ambience.
    AnimState& Ambient();
    AnimState& Tag(std::string text);

    AnimState& Key(Node target, Prop prop, Curve curve);
    // Over the whole state.
    AnimState& FromTo(Node target, Prop prop, float from, float to, Ease ease = Ease::InOutSine);
    // Once, on entering.
    AnimState& Set(Node target, Prop prop, float value);
    AnimState& Show(Node target, float time = 0);
    AnimState& Hide(Node target, float time = 0);
    // For everything else: the function gets the state's time in every frame.
    AnimState& Drive(std::function<void(float time)> write);

    // An animation event. None is lost in a long frame, and a looping state raises it in every round.
    AnimState& Call(float time, std::function<void()> action);
    // An event for the T on the animator's object: Call(0.4f, &OneShotAnimator::EventTrigger, "TrgBom").
    template <class T, class Result, class... Params, class... Args>
    AnimState& Call(float time, Result (T::*method)(Params...), Args... args) {
        return Call(time, [this, method, ... args = std::move(args)] { (Root().template Get<T>().*method)(args...); });
    }
    AnimState& OnEnter(std::function<void()> action);
    AnimState& OnExit(std::function<void()> action);

    // Ways out, tried in the order in which they were given: on a trigger, which is then used up; as soon as a
    // condition holds; and when the state has played to its end.
    AnimState& On(std::string trigger, std::string next, Condition condition = {});
    AnimState& When(Condition condition, std::string next);
    AnimState& Then(std::string next, Condition condition = {});

    // The animator's object.
    Node Root() const;
    const std::string name;
    const float length;

private:
    friend class Animator;

    struct Way {
        std::string trigger;
        std::string next;
        Condition condition;
        bool waitsForEnd = false;
    };
    struct Event {
        float time;
        std::function<void()> action;
    };

    Animator& animator;
    std::string tag;
    bool loops = false;
    bool isAmbient = false;
    std::vector<std::function<void(float)>> tracks;
    std::vector<Event> events;
    std::vector<std::function<void()>> enterActions, exitActions;
    std::vector<Way> ways;
};

// Plays a graph of animation states. It starts in the first state, and starts over when its object is shown again.
// A trigger stays set until a way out uses it.
//
//     auto& animator = root.Add<Animator>();
//     animator.State("Closed").Hide(window).On("TrgIn", "Opening");
//     animator.State("Opening", 0.3f).Show(window).FromTo(window, Prop::Scale, 0.6f, 1, Ease::OutBack).Then("Open");
//     animator.State("Open").Tag("Waiting").On("TrgOut", "Closed");
class Animator : public Component {
public:
    float speed = 1;

    AnimState& State(std::string name, float length = 0);
    // A way out of every state, tried before the state's own.
    Animator& OnAny(std::string trigger, std::string next, AnimState::Condition condition = {});

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool on) { SetInteger(name, on); }
    bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    // Goes to a state at once. The state that is playing plays on, unless it is to be rewound.
    void Play(std::string_view state, bool rewind = false);

    bool HasStates() const { return !states.empty(); }
    std::string_view StateName() const;
    bool IsStateTagged(std::string_view tag) const { return current && current->tag == tag; }

    // The engine's step for all animators.
    static void StepAll(float seconds);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    void Begin();
    void Step(float seconds);
    void Enter(AnimState& state);
    void Advance(float seconds);
    bool TakeWayOut();
    AnimState& Named(std::string_view name);

    std::deque<AnimState> states;
    std::vector<AnimState::Way> anyWays;
    std::vector<std::string> triggers;
    std::map<std::string, int, std::less<>> values;
    AnimState* current = nullptr;
    float time = 0;
    size_t nextEvent = 0;
    int entries = 0;
    bool hasBegun = false;
    bool hasEnded = false;
    bool isListed = false;
};

// Conditions for the ways out of a state.
AnimState::Condition IfBool(std::string name, bool on = true);
AnimState::Condition IfAtLeast(std::string name, int value);

}  // namespace hx
