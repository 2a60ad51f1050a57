#pragma once

#include <string>
#include <string_view>

#include "data/block.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/node.h"
#include "framework/sorting_layer.h"

// Light, sparks and debris that the effects on the board share.
namespace hx::fx {

// Over the pieces and under the head-up display.
constexpr Sorting overBoard{SortingLayer::Effect, 1000};

// A block colour's hue, and a paler one that suits light.
Rgba ColorOf(Block::Color color);
Rgba LightOf(Block::Color color);

// A child that shows a picture in the world.
Node Sprite(Node parent, std::string name, Picture picture, Sorting sorting = overBoard, Rgba color = white);
// The same, added to what lies behind it.
Node Light(Node parent, std::string name, Picture picture, Sorting sorting = overBoard, Rgba color = white);
// A child that throws particles whenever it is shown.
Node Emitter(Node parent, std::string name, ParticleStyle style, Sorting sorting = overBoard);

// Stars that fly apart and slow down. The speed is in reference pixels a second.
ParticleStyle Sparks(int count, Rgba color = white, float speed = 420);
// Shards of a material ("wood", "ice") that jump up and fall.
ParticleStyle Debris(std::string_view material, int count);
// Puffs that swell and thin out.
ParticleStyle Smoke(int count, Rgba color = white);
// A few glints a second within a square, for as long as it shows.
ParticleStyle Twinkle(float rate, float area, Rgba color = white);

// These play once at a place in the world, and are then gone.
void Burst(Vec2 world, ParticleStyle style, Sorting sorting = overBoard);
// A light that grows from one scale to another while it fades.
void Flash(Vec2 world, Picture picture, Rgba color, float fromScale, float toScale, float seconds);
// Jolts the stage by so many world units, for a moment.
void Shake(Object& stage, float strength);

}  // namespace hx::fx
