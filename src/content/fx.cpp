/*
 * Makes the sprites, lights and particle styles of the board's effects. Sprite, Light and Emitter
 * add lasting children to a parent, while Burst and Flash go through Passing, which creates an
 * object in the scene and sets its end at once. The style functions only describe particles;
 * nothing shows until a style is given to Burst, Emitter or a Particles component.
 */
#include "content/fx.h"

#include "content/ui/style.h"
#include "engine/anim/tween.h"
#include "engine/scene/scene.h"

namespace hx::fx {
namespace {

Node Passing(const char* name, Vec2 world, float seconds) {
    Object& effect = Scene::Current().Create(name);
    effect.Destroy(seconds);
    return Node(effect).At(world);
}

}  // namespace

// The cast needs Block::Color and ui::Hue to number their colours alike.
Rgba ColorOf(Block::Color color) { return ui::ColorOf(ui::Hue(color)); }

Rgba LightOf(Block::Color color) { return ui::LightOf(ui::Hue(color)); }

Node Sprite(Node parent, std::string name, Picture picture, Sorting sorting, Rgba color) {
    const Node node = parent.Child(std::move(name));
    node.Add<SpriteRenderer>(picture, sorting).color = color;
    return node;
}

Node Light(Node parent, std::string name, Picture picture, Sorting sorting, Rgba color) {
    const Node node = Sprite(parent, std::move(name), picture, sorting, color);
    node.Get<SpriteRenderer>().material.blend = Blend::Additive;
    return node;
}

Node Emitter(Node parent, std::string name, ParticleStyle style, Sorting sorting) {
    const Node node = parent.Child(std::move(name));
    node.Add<Particles>(std::move(style)).sorting = sorting;
    return node;
}

// Speeds run from 45 % of the given one up to all of it, 189 to 420 by default. The colour is
// listed twice against one white, to weight the mix towards it.
ParticleStyle Sparks(int count, Rgba color, float speed) {
    return {.pictures = {"fx_spark", "fx_star"},
            .colors = {white, color, color},
            .burst = count,
            .radius = 18,
            .life = {0.35f, 0.6f},
            .size = {18, 36},
            .speed = {speed * 0.45f, speed},
            .rotation = {0, 90},
            .spin = {-240, 240},
            .drag = 0.97f,
            .sizeOverLife = {{0, 0.6f}, {0.2f, 1}, {1, 0.2f}},
            .alphaOverLife = {{0.7f, 1}, {1, 0}}};
}

// A material needs two pictures: "ice" asks for "shard_ice_1" and "shard_ice_2". Gravity turns
// even the fastest shard after 460 / 1700 = 0.27 seconds, well within the shortest life of 0.45.
ParticleStyle Debris(std::string_view material, int count) {
    const std::string shard = "shard_" + std::string(material);
    return {.pictures = {shard + "_1", shard + "_2"},
            .burst = count,
            .area = {50, 44},
            .life = {0.45f, 0.7f},
            .size = {22, 40},
            .speed = {180, 460},
            .direction = {10, 170},
            .rotation = {0, 360},
            .spin = {-540, 540},
            .gravity = {0, -1700},
            .sizeOverLife = {{0.4f, 1}, {1, 0.5f}},
            .alphaOverLife = {{0.75f, 1}, {1, 0}}};
}

ParticleStyle Smoke(int count, Rgba color) {
    return {.pictures = {"fx_smoke"},
            .colors = {color},
            .burst = count,
            .radius = 16,
            .life = {0.35f, 0.5f},
            .size = {44, 66},
            .speed = {90, 190},
            .rotation = {-30, 30},
            .spin = {-60, 60},
            .drag = 0.95f,
            .sizeOverLife = {{0, 0.5f}, {0.4f, 1, Ease::OutQuad}, {1, 0.7f}},
            .alphaOverLife = {{0.3f, 0.9f}, {1, 0}}};
}

// Alpha stays at 1, so the size curve alone makes a glint come and go.
ParticleStyle Twinkle(float rate, float area, Rgba color) {
    return {.pictures = {"fx_spark"},
            .colors = {color},
            .rate = rate,
            .loops = true,
            .area = Vec2(area),
            .life = {0.5f, 0.8f},
            .size = {18, 32},
            .speed = {4, 20},
            .direction = {60, 120},
            .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}},
            .alphaOverLife = {{0, 1}}};
}

void Burst(Vec2 world, ParticleStyle style, Sorting sorting) {
    // Long enough for the last particle: one thrown at the very end of the duration still lives up
    // to life.max. A style without a rate throws all at the start, so Sparks need just 0.6
    // seconds. This must be read before the style is moved from.
    const float seconds = style.life.max + (style.rate > 0 ? style.duration : 0);
    Passing("Burst", world, seconds).Add<Particles>(std::move(style)).sorting = sorting;
}

void Flash(Vec2 world, Picture picture, Rgba color, float fromScale, float toScale, float seconds) {
    const Node flash = Passing("Flash", world, seconds).Scale(fromScale);
    // One order lower than overBoard, so that sparks of the same hit show on top of the light.
    auto& light = flash.Add<SpriteRenderer>(picture, Sorting{overBoard.layer, overBoard.order - 1});
    light.color = color;
    light.material.blend = Blend::Additive;
    // Growth and fade last as long as the object does. Halfway, the light has made 87.5 % of its
    // growth but still has 75 % of its alpha.
    TweenTo(*flash, flash->scale, Vec2(toScale), seconds).WithEase(Ease::OutCubic);
    TweenTo(*flash, flash->alpha, 0.0f, seconds).WithEase(Ease::InQuad);
}

void Shake(Object& stage, float strength) {
    // The push turns through 900 degrees, two and a half rounds, while it shrinks. At t = 1 the
    // factor is 0, so the stage ends with no shift left over.
    TweenValue(stage, 0, 1, 0.25f,
               [&stage, strength](float t) { stage.shift = Direction(900 * t) * strength * (1 - t); });
}

}  // namespace hx::fx
