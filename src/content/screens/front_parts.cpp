/*
 * Offers decorations and small pieces from which screens are put together. The largest is
 * HeartBreak, an overlay that waits hidden until its button is pressed; one state of two seconds
 * then fades the window out, shakes the whole heart and swaps it for two halves that drop away.
 */
#include "content/screens/front_parts.h"

#include "content/stage_word.h"
#include "engine/draw/particles.h"
#include "flow/screens/level_number_inject.h"
#include "framework/number.h"
#include "framework/sound.h"

namespace hx::ui {
namespace {

// The moment when the whole heart is hidden, the halves and the loss appear and the sound plays.
// It must stay below 1, the time of the halves' next key.
constexpr float crackTime = 0.75f;

// The side is -1 for the left half and 1 for the right, which mirrors the drift and the tilt: by
// 1.9 seconds they are 60 outwards, 170 down and faded out.
void FallAway(AnimState& state, Node half, float side) {
    state.Show(half, crackTime)
        .Key(half, Prop::ShiftX, {{crackTime, 0}, {1, side * 22, Ease::OutQuad}, {1.9f, side * 60}})
        .Key(half, Prop::ShiftY, {{1.15f, 0}, {1.9f, -170, Ease::InQuad}})
        .Key(half, Prop::Rotation, {{crackTime, 0}, {1, side * -12, Ease::OutQuad}, {1.9f, side * -40}})
        .Key(half, Prop::Alpha, {{1.45f, 1}, {1.9f, 0}});
}

}  // namespace

Node Rays(Node parent, float size, Rgba color) {
    const Node rays = Icon(parent, "fx_rays", size);
    rays.Get<hx::Image>().color = color;
    return anim::Spin(rays, 12);
}

Node Twinkles(Node parent, Vec2 area, float rate) {
    const Node node = parent.Child("Twinkles");
    node.Add<Particles>(ParticleStyle{.pictures = {"fx_spark"},
                                      .colors = {white, paleGold},
                                      .rate = rate,
                                      .loops = true,
                                      .area = area,
                                      .life = {0.8f, 1.4f},
                                      .size = {18, 42},
                                      .speed = {4, 16},
                                      .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}}});
    return node;
}

Node StagePlate(Node parent, Node screen) {
    const Node plate = Image(parent, "name_plate", {250, 52}).Named("Stage");
    StageWordLabel(plate, Outlined(26)).At({26, 1});
    // The component goes on the screen and not on the plate, and is given the number's node.
    screen.Add<LevelNumberInject>().levelNumber = Number(plate, Digits::Gold, 36, TextAlign::Left).At({36, 0});
    return plate;
}

Node HeartBreak(Node parent, Node button, Node window) {
    const Node root = parent.Child("HeartBreak").Stretch().Hidden();
    Backdrop(root, 0.8f);
    const Node heart = root.Child("Heart").At({0, 40}).Scale(1.9f);
    const Node whole = Image(heart, "heart_large");
    const Node loss = Text(root, "-1", Outlined(72, ShadeOf(Hue::Red))).At({0, -190});

    AnimState& state = anim::OneShot(root).State("Breaking", 2);
    anim::FadeOut(state, window);
    anim::PopIn(state, heart);
    anim::PopIn(state, loss, crackTime);
    state.Key(whole, Prop::Rotation, {{0.4f, 0}, {0.47f, 7}, {0.54f, -7}, {0.61f, 7}, {0.68f, -7}, {crackTime, 0}})
        .Key(root, Prop::Alpha, {{0, 0}, {0.2f, 1, Ease::OutQuad}, {1.75f, 1}, {2, 0}})
        .Hide(whole, crackTime)
        .Call(0, &OneShotAnimator::KeepFps60, 2.0f)
        .Call(crackTime, [] { PlayOneShot(Sound::チェーンが壊れる音); });
    FallAway(state, Image(heart, "heart_half_left").Hidden(), -1);
    FallAway(state, Image(heart, "heart_half_right").Hidden(), 1);

    // The Ref turns false once the overlay is destroyed, so a button that outlives it can still be
    // pressed.
    button.Get<hx::Button>().onClick.Bind([shown = Ref<Object>(root)] {
        if (shown) shown->SetActive(true);
    });
    return root;
}

}  // namespace hx::ui
