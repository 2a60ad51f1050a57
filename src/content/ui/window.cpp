#include "content/ui/ui.h"
#include "data/game_env.h"

namespace hx::ui {
namespace {

constexpr float openSeconds = 0.3f;
constexpr float closeSeconds = 0.16f;
// The ribbon and the close button stand out beyond the parchment.
constexpr Vec2 overhang{30, 110};

Node Furnish(Node window, const std::string& titleId) {
    window.Add<hx::Image>("window").isTouchTarget = true;
    if (titleId.empty()) return window;
    Ribbon(window, titleId, std::clamp(window->size.x - 110, 320.0f, 560.0f)).At(Anchor::top, {0, -14});
    return window;
}

}  // namespace

Node Backdrop(Node parent, float darkness) {
    return BlockTouches(Fill(parent, night.WithAlpha(darkness))).Named("Backdrop");
}

Node Ribbon(Node parent, const std::string& textId, float width, Hue hue) {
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
    const Node window = ShrinkToScreen(modal.Child("Fit").At({0, -14}), size + overhang).Child("Window").Size(size);

    auto& animator = root.Add<Animator>();
    const std::string& open = motion.openTrigger;
    const std::string& close = motion.closeTrigger;
    const auto report = [](std::function<void()> action) { return action ? action : [] {}; };
    // An animator starts in its first state. A trigger that comes when there is nothing to do is used up all the same.
    if (motion.startsOpen) animator.State("Start").Set(modal, Prop::Alpha, 0).Then("Opening");
    animator.State("Closed").Hide(modal).On(close, "Closed").On(open, "Opening");
    anim::FadeIn(animator.State("Opening", openSeconds), modal, 0, openSeconds / 2)
        .Show(modal)
        .OnEnter([&controls] { controls.interactable = true; })
        .FromTo(window, Prop::Scale, 0.7f, 1, Ease::OutBack)
        .Call(0, [] { GameEnv::KeepFps60(openSeconds); })
        .Call(openSeconds, report(motion.onOpened))
        .On(close, "Closing")
        .Then("Open");
    animator.State("Open").Tag(OneShotAnimator::waitLoopTag).On(open, "Open").On(close, "Closing");
    anim::FadeOut(animator.State("Closing", closeSeconds), modal, 0, closeSeconds)
        .OnEnter([&controls] { controls.interactable = false; })
        .FromTo(window, Prop::Scale, 1, 0.85f, Ease::InQuad)
        .Call(0, [] { GameEnv::KeepFps60(closeSeconds); })
        .Call(closeSeconds, report(motion.onClosed))
        .On(open, "Opening")
        .Then("Closed");
    return window;
}

Node Window(Node root, const std::string& titleId, Vec2 size, const WindowMotion& motion) {
    return Furnish(Modal(root, size, motion), titleId);
}

}  // namespace hx::ui
