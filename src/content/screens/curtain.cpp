/*
 * Builds two theatres from one Curtain: the intermission of a rewarded video, and the load screen.
 * The intermission's drapes stay nearly open while a gauge follows the video's progress. The load
 * screen is a cycle of four states, Open, Closing, Closed and Opening, moved on by the triggers of
 * LoadScreen, and a single function places drapes, valance and emblem for a given degree of
 * closing.
 */
#include "content/screens/front_parts.h"
#include "content/screens/front_screens.h"
#include "engine/core/random.h"
#include "engine/device/rewarded_video.h"
#include "flow/load_screen.h"
#include "framework/sound.h"

namespace hx {
namespace {

constexpr float drawSeconds = 0.3f;

// Two drapes and a valance, which the theatre of the loading screen and that of the intermission share.
struct Curtain {
    explicit Curtain(Node parent)
        : left(ui::Image(parent, "curtain", {})),
          right(ui::Image(parent, "curtain", {})),
          valance(parent.Child("Valance").At(Anchor::top, {})) {
        right.Get<Image>().flipX = true;
        for (int i = -4; i <= 4; ++i) ui::Image(valance, "curtain_valance").At({float(i) * 238, -58});
    }

    // From 0, wide open, to 1. The drapes gather as they leave.
    void Draw(float closed) const {
        // Closed, the left drape covers -0.006 to 0.504 of the width and the right one 0.496 to
        // 1.006, so they overlap in the middle and leave no gap. Open, they end at 0 and 1, just
        // out of view.
        const float edge = 0.504f * closed, width = Lerp(0.25f, 0.51f, closed);
        left.Anchors({edge - width, 0}, {edge, 1});
        right.Anchors({1 - edge, 0}, {1 - edge + width, 1});
    }

    // Members are initialised in this order, so the valance is created last and hangs over the
    // drapes.
    Node left, right, valance;
};

void BuildParade(Node stage) {
    const std::vector<const char*> cast{"alice", "momotaro", "shirayuki", "neko", "mermaid",
                                        "peter", "kaguya",   "akazukin",  "jinn", "rapunzel"};
    const int first = Random::Looks().Range(0, int(cast.size()));
    auto& entrance = stage.Add<Animator>().State("Entering", 1.5f);
    // The middle one comes last to stand in front. With first at 9, the three take entries 9, 1
    // and 0 of the cast, the remainder keeping the index within the list. They pop in from left to
    // right, at 0.2, 0.5 and 0.8 seconds.
    for (const int side : {-1, 1, 0}) {
        const std::string key = cast[size_t(first + side + 1) % cast.size()];
        const Node spot =
            stage.Child("Spot").At({float(side) * 190, side == 0 ? -20 : 20}).Scale(side == 0 ? 0.9f : 0.66f);
        anim::Sway(anim::Bob(ui::Image(spot, "unit_" + key + ".2"), 12, 0.6f), 5, 1.2f + 0.1f * float(side));
        anim::PopIn(entrance, spot, 0.5f + 0.3f * float(side));
    }
}

void BuildIntermission(Node root) {
    ui::Screen(root, SortingLayer::Fade);
    ui::BlockTouches(ui::Fill(root, ui::plum));
    ui::Rays(root, 1300, ui::paleGold.WithAlpha(0.16f)).At({0, 30});
    ui::Twinkles(root, {700, 800}, 8);
    Curtain(root).Draw(0.16f);
    BuildParade(root.Child("Parade").At({0, 30}));
    ui::Label(root, "ui.Video_Title", ui::Golden(58)).Size({540, 80}).At({0, 252});

    const Node gauge = ui::Image(root, "gauge_frame", {480, 48}).At({0, -206});
    const Node fill = ui::Image(gauge, "gauge_fill_gold").Pivot(Anchor::left).At(Anchor::left, {10, 0});
    // The frame is 480 wide, so a full gauge of 460 keeps 10 free at either end.
    fill->EveryFrame([fill] { fill->size.x = Lerp(40.0f, 460.0f, RewardedVideo::Instance()->Progress()); });
    ui::Label(root, "ui.Video_Body", ui::Outlined(24)).Size({560, 36}).At({0, -256});

    const Node skip =
        ui::WithIcon(ui::Button(root, "ui.Video_Skip", ui::Hue::Purple, {260, 76}), "icon_skip").At({0, -336});
    ui::AnswersBackKey(skip).Get<Button>().onClick.Bind([] { RewardedVideo::Instance()->Skip(); });
    anim::FadeIn(root.Add<Animator>().State("Opening", 0.25f), root, 0, 0.25f);
}

}  // namespace

void BuildRewardedVideo(Node root) { root.Add<RewardedVideo>().intermission = {"Intermission", BuildIntermission}; }

void BuildLoadScreen(Node root) {
    const auto& load = root.Add<LoadScreen>();
    // It outlives the scene's aspect manager, so it scales by itself.
    root.Add<Canvas>(Sorting{SortingLayer::Curtain});
    auto& scaler = root.Add<CanvasScaler>();
    scaler.referenceResolution = {960, 960};
    scaler.matchWidthOrHeight = 0.5f;

    const Node theatre = ui::BlockTouches(root.Child("Theatre").Stretch().Hidden());
    const Curtain curtain(theatre);
    const Node emblem = ui::Icon(theatre, "app_icon", 170);
    const auto show = [=](float closed) {
        curtain.Draw(closed);
        // The valance is down by the time the curtain is half closed, while the emblem waits until
        // three quarters: at 0.875 it has half its size.
        curtain.valance->shift.y = 130 * (1 - std::min(closed * 2, 1.0f));
        emblem->scale = Vec2(std::max(closed * 4 - 3, 0.0f));
    };

    auto& animator = anim::OneShot(root);
    // The drive runs after this function has returned, so it copies show and its two bounds
    // instead of referring to them.
    const auto drawing = [&](const char* name, float from, float to, Sound sound) -> AnimState& {
        return animator.State(name, drawSeconds)
            .Show(theatre)
            .Drive([=](float time) { show(Lerp(from, to, Eased(Ease::InOutSine, time / drawSeconds))); })
            .Call(0, &OneShotAnimator::KeepFps60, drawSeconds)
            .Call(0, [sound] { PlayOneShot(sound); });
    };
    // A request for what is so already is answered at once.
    animator.State("Open")
        .Hide(theatre)
        .Call(0, &OneShotAnimator::EventTrigger, load.eventStartIdle)
        .On(load.trgIn, "Closing")
        .On(load.trgOut, "Open");
    drawing("Closing", 0, 1, Sound::スライドイン).Then("Closed");
    animator.State("Closed").Tag(OneShotAnimator::waitLoopTag).On(load.trgOut, "Opening").On(load.trgIn, "Closed");
    drawing("Opening", 1, 0, Sound::スライドアウト).Then("Open");
}

}  // namespace hx
