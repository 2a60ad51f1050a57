/*
 * Builds the title screen: a painted scene, five figures, the logo, a witch who flies in, and the
 * buttons. One "Entering" state of 1.5 s is made first and passed to the builders, which add their
 * own tracks to it. Later nodes lie over earlier ones, so the scene has to come first and the
 * corner buttons after the button that fills the screen.
 */
#include "content/screens/front_parts.h"
#include "content/screens/front_screens.h"
#include "data/game_env.h"
#include "flow/screens/popup_canvas.h"
#include "flow/screens/title_canvas.h"

namespace hx {
namespace {

// The scene is cropped mostly at its foot, so that the castle stays below the logo.
void BuildScene(Node root) {
    const Node scene = ui::Image(root, "title_scene");
    scene->Observe([root] { return root->RectSize(); },
                   [scene](Vec2 room) {
                       // A room of 1600 by 900 is wider than 1.5 times its height and takes 0.74,
                       // an upright one 0.85. Pivot and anchor are the same point, so the overflow
                       // is shared out around it: at 0.85, 15% is cut at the top and 85% at the
                       // foot.
                       const Vec2 fixedPoint{0.5f, room.x > room.y * 1.5f ? 0.74f : 0.85f};
                       const Vec2 cover = room / scene->size;
                       // The larger ratio wins, so no edge is left bare: a room 1.2 times as wide
                       // as the picture and 0.9 times as high gives 1.2. The picture is never
                       // shrunk below its own size.
                       scene.Pivot(fixedPoint).At(fixedPoint, {}).Scale(std::max({1.0f, cover.x, cover.y}));
                   });
}

void BuildCast(Node root, AnimState& entrance) {
    // Listed from back to front, since later figures are drawn over earlier ones.
    const struct {
        const char* figure;
        Vec2 portrait, landscape;
        float scale;
    } cast[] = {
        {"unit_momotaro.2", {-150, 545}, {-470, 300}, 0.56f}, {"unit_neko.2", {150, 545}, {470, 300}, 0.56f},
        {"unit_alice.2", {-226, 385}, {-300, 215}, 0.72f},    {"unit_shirayuki.2", {226, 385}, {300, 215}, 0.72f},
        {"unit_akazukin.2", {0, 365}, {0, 262}, 0.8f},
    };
    float start = 0.3f;
    for (const auto& member : cast) {
        const Node spot = root.Child("Spot");
        // The figure in the middle, the one at x 0, is reduced to 0.62 in landscape; the others
        // keep their scale.
        const float landscapeScale = member.landscape.x == 0 ? 0.62f : member.scale;
        ui::ByAspect(spot, {Anchor::bottom, member.portrait, member.scale},
                     {Anchor::bottom, member.landscape, landscapeScale});
        // The spot takes its place and scale from the screen's shape, and the pop scales the body
        // inside it, so neither overwrites the other.
        const Node body = spot.Child("Body");
        ui::Image(body, "fx_glow", {330, 90}).At({0, -184}).Get<Image>().color = ui::night.WithAlpha(0.55f);
        // Each figure gets a slightly longer sway, from 2.5 for the first to 2.98 for the last, so
        // they don't move in step.
        anim::Sway(ui::Image(body, member.figure).Pivot(Anchor::bottom).At({0, -200}), 1.6f, 2.2f + start);
        // The start is advanced before it is used: the pops begin at 0.42, 0.54, 0.66, 0.78 and
        // 0.9 s. The last is done at 1.3 s, inside the 1.5 s of the state; a longer cast would
        // need that checked.
        anim::PopIn(entrance, body, start += 0.12f, 0.4f);
    }
}

void BuildLogo(Node root, AnimState& entrance) {
    const Node spot = root.Child("Logo");
    ui::ByAspect(spot, {{0.5f, 0.81f}, {}, 1.06f}, {{0.5f, 0.82f}, {}, 1.06f}, {Anchor::top, {0, -150}, 1.05f},
                 {Anchor::top, {0, -132}});
    const Node sign = anim::Bob(spot.Child("Sign"), 5, 3.4f);
    ui::Image(sign, "logo");
    ui::Label(sign, "ui.Title_Tagline", ui::Outlined(30)).At({0, -132});
    ui::Twinkles(sign, {620, 200}, 3);
    anim::PopIn(entrance, sign, 0.1f, 0.6f);

    const Node witch = root.Child("Witch");
    ui::ByAspect(witch, {{0.5f, 0.59f}, {245, 0}, 0.85f}, {{0.5f, 0.7f}, {400, 0}, 0.9f});
    // Three nodes share the motion: the outer one is placed by the screen's shape, this one flies
    // in from 600 to the right, and the image within bobs and sways.
    const Node rider = witch.Child("Rider");
    anim::Sway(anim::Bob(ui::Image(rider, "hud_witch_idle"), 12, 3), 3, 4);
    entrance.Key(rider, Prop::ShiftX, {{0.2f, 600}, {1.5f, 0, Ease::OutCubic}});
}

}  // namespace

void BuildTitle(Node root) {
    auto& title = ui::Screen(root, SortingLayer::Screen).Add<TitleCanvas>();
    AnimState& entrance = root.Add<Animator>().State("Entering", 1.5f).Call(0, [] { GameEnv::KeepFps60(1.5f); });
    BuildScene(root);
    BuildCast(root, entrance);
    BuildLogo(root, entrance);

    // The whole screen is the button.
    const Node enter = root.Child("Enter").Stretch();
    title.EnterButton = enter.Add<Button>();
    const Node prompt = enter.Child("Prompt");
    ui::ByAspect(prompt, {Anchor::bottom, {0, 126}}, {Anchor::bottom, {0, 82}});
    const Node face = prompt.Child("Face");
    // Touches are taken on the whole screen, but the button's face is just the prompt at the foot.
    title.EnterButton->face = face;
    const Node plate = anim::Pulse(ui::Image(face, "button_green", {420, 92}), 0.035f);
    ui::Label(plate, "ui.Title_Start", ui::Outlined(38, ui::ShadeOf(ui::Hue::Green))).Stretch({30, 30, 2, 8});

    title.ConfigButton =
        ui::RoundButton(root, "icon_gear", ui::Hue::Purple).Named("Config").At(Anchor::topRight, {-60, -62});
    title.ConfigButton->onClick.Bind([] { PopupCanvas::Instance()->OnConfigButton(false, false); });
    title.GoDevelopButton =
        ui::RoundButton(root, "icon_pencil", ui::Hue::Orange).Named("GoDevelop").At(Anchor::topLeft, {60, -62});
}

}  // namespace hx
