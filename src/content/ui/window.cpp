/*
 * Builds windows and drives how they open and close. Modal lays a backdrop and a window over the
 * root and gives the root an Animator, whose states answer the triggers named in a WindowMotion.
 * Opens and Closes merely fire those triggers from a button, so they need the same motion as the
 * window. FadesWhenDismissed serves screens that are switched off outright: their children move to
 * a temporary screen that fades out in their place.
 */
#include "content/ui/ui.h"
#include "data/game_env.h"
#include "engine/anim/tween.h"
#include "engine/scene/template.h"
#include "engine/ui/event_system.h"
#include "framework/ctrl.h"

namespace hx::ui {
namespace {

constexpr float openSeconds = 0.3f;
constexpr float closeSeconds = 0.16f;
constexpr float closedScale = 0.85f;
// The ribbon and the close button stand out beyond the parchment.
constexpr Vec2 overhang{30, 110};

Node Furnish(Node window, const std::string& titleId) {
    window.Add<hx::Image>("window").isTouchTarget = true;
    if (titleId.empty()) return window;
    // The ribbon follows the window's width within limits: 560 gives 450, while 400 gives 320
    // instead of 290. The window's size must be set by now.
    Ribbon(window, titleId, std::clamp(window->size.x - 110, 320.0f, 560.0f)).At(Anchor::top, {0, -14});
    return window;
}

Node Triggers(Node button, Ref<Animator> animator, const std::string& trigger) {
    button.Get<hx::Button>().onClick.Bind([animator, trigger] { animator->SetTrigger(trigger); });
    return button;
}

void LeaveAfterimage(Object& screen) {
    Object& afterimage = Spawn({"Afterimage", [](Node root) {
                                    Screen(root, SortingLayer::Screen, 2).Add<PanelGroup>().blocksTouches = false;
                                }});
    // Stopped before the move, so that no animation goes on posing the parts while they fade.
    for (const auto& animator : screen.GetAllBelow<Animator>()) animator->SetEnabled(false);
    // Walks a copy of the list, because each SetParent takes a child out of the original.
    for (Object* part : std::vector(screen.children())) part->SetParent(&afterimage, false);
    // The path is the one that Modal builds, and the names must agree. A screen without such a
    // window just fades.
    if (const auto window = afterimage.Find("Modal/Fit/Window")) {
        TweenTo(*window, window->scale, Vec2(closedScale), closeSeconds).WithEase(Ease::InQuad);
    }
    TweenTo(afterimage, afterimage.alpha, 0.0f, closeSeconds);
    GameEnv::KeepFps60(closeSeconds);
    // The same time as the fade, so the parts go when they have become invisible.
    afterimage.Destroy(closeSeconds);
}

}  // namespace

Node Backdrop(Node parent, float darkness) {
    return BlockTouches(Fill(parent, night.WithAlpha(darkness))).Named("Backdrop");
}

Node Ribbon(Node parent, const std::string& textId, float width, Hue hue) {
    // Blue alone has a picture of its own; any other hue shows in the outline of the letters only.
    const Node ribbon = Image(parent, hue == Hue::Blue ? "ribbon_blue" : "ribbon", {width, 104}).Named("Ribbon");
    Label(ribbon, textId, Outlined(40, ShadeOf(hue))).Named("Label").Stretch({70, 70, 12, 34});
    return ribbon;
}

Node Parchment(Node parent, const std::string& titleId, Vec2 size) {
    return Furnish(parent.Child("Window").Size(size), titleId);
}

Node CloseButton(Node window) {
    return RoundButton(window, "icon_close", Hue::Red, 76).Named("Close").At(Anchor::topRight, {-24, -24});
}

Node Modal(Node root, Vec2 size, const WindowMotion& motion) {
    const Node modal = root.Child("Modal").Stretch();
    modal->SetActive(motion.startsOpen);
    auto& controls = modal.Add<PanelGroup>();
    Backdrop(modal);
    // "Fit" carries the scale for the screen's shape and "Window" that of the animation, so
    // neither overwrites the other. A window of {560, 520} asks for room of {590, 630}.
    const Node window = ShrinkToScreen(modal.Child("Fit").At({0, -14}), size + overhang).Child("Window").Size(size);

    // On the root and not on the modal, which is switched off while closed and has to be woken by
    // the open trigger.
    auto& animator = root.Add<Animator>();
    const std::string& open = motion.openTrigger;
    const std::string& close = motion.closeTrigger;
    // Puts an action that does nothing in place of one that was not given, since calling an empty
    // std::function throws.
    const auto report = [](const std::function<void()>& action) { return action ? action : [] {}; };
    // An animator starts in its first state. A trigger that comes when there is nothing to do is used up all the same.
    if (motion.startsOpen) animator.State("Start").Set(modal, Prop::Alpha, 0).Then("Opening");
    // When the window does not start open this is the first state, so it begins hidden.
    animator.State("Closed").Hide(modal).On(close, "Closed").On(open, "Opening");
    // The fade takes the first 0.15 of the 0.3 seconds, so the window is fully visible while its
    // scale is still settling.
    anim::FadeIn(animator.State("Opening", openSeconds), modal, 0, openSeconds / 2)
        .Show(modal)
        .OnEnter([&controls] { controls.interactable = true; })
        .FromTo(window, Prop::Scale, 0.7f, 1, Ease::OutBack)
        .Call(0, [] { GameEnv::KeepFps60(openSeconds); })
        .Call(openSeconds, report(motion.onOpened))
        .On(close, "Closing")
        .Then("Open");
    animator.State("Open").Tag(OneShotAnimator::waitLoopTag).On(open, "Open").On(close, "Closing");
    // Controls are turned off on entering, so that no button can be used on a window that is going
    // away. Opening is the state that turns them on again.
    anim::FadeOut(animator.State("Closing", closeSeconds), modal, 0, closeSeconds)
        .OnEnter([&controls] { controls.interactable = false; })
        .FromTo(window, Prop::Scale, 1, closedScale, Ease::InQuad)
        .Call(0, [] { GameEnv::KeepFps60(closeSeconds); })
        .Call(closeSeconds, report(motion.onClosed))
        .On(open, "Opening")
        .Then("Closed");
    return window;
}

Node Window(Node root, const std::string& titleId, Vec2 size, const WindowMotion& motion) {
    return Furnish(Modal(root, size, motion), titleId);
}

Node Opens(Node button, Node root, const WindowMotion& motion) { return Triggers(button, root, motion.openTrigger); }

Node Closes(Node button, Node root, const WindowMotion& motion) { return Triggers(button, root, motion.closeTrigger); }

// Each frame, the back key counts as a click if the button is among the controls that can be
// reached at that moment. A button out of reach lets the key pass.
Node AnswersBackKey(Node button) {
    button->EveryFrame([button] {
        if (!Qento::Ctrl::FreeCancel()) return;
        auto& control = button.Get<hx::Button>();
        const auto isThis = [&](const EventSystem::Reachable& each) { return each.control.Get() == &control; };
        if (std::ranges::any_of(EventSystem::ReachableControls(), isThis)) control.onClick();
    });
    return button;
}

Node WayOut(Node window, Node root, const WindowMotion& motion) {
    // The key runs the same onClick as a tap, so both end in the close trigger.
    return Closes(AnswersBackKey(CloseButton(window)), root, motion);
}

// A dismissed screen is hidden at once and destroyed at the end of the frame; its jobs run once more in between.
void FadesWhenDismissed(Node screen) {
    // Acts on the change to hidden, which leaves time to move the children out before the screen
    // is destroyed with whatever it still holds.
    screen->Observe([screen] { return screen->IsActiveSelf(); },
                    [screen](bool isShown) {
                        if (!isShown) LeaveAfterimage(*screen);
                    });
}

}  // namespace hx::ui
