#pragma once

#include <string>

#include "engine/draw/text.h"

// The palette and the letters of the interface.
namespace hx::ui {

// The first six are in the order of the blocks' colours.
enum class Hue { Red, Green, Blue, Yellow, Purple, Orange, Grey };

constexpr Rgba ink = Rgba::Hex(0x43213f);
constexpr Rgba brown = Rgba::Hex(0x6b3a2a);
constexpr Rgba softBrown = Rgba::Hex(0xa8703c);
constexpr Rgba paper = Rgba::Hex(0xf8e2b4);
constexpr Rgba cream = Rgba::Hex(0xfff8e6);
constexpr Rgba gold = Rgba::Hex(0xffcd3c);
constexpr Rgba paleGold = Rgba::Hex(0xffe88c);
constexpr Rgba plum = Rgba::Hex(0x33204f);
constexpr Rgba night = Rgba::Hex(0x1d0f33);

Rgba LightOf(Hue hue);
Rgba ColorOf(Hue hue);
Rgba ShadeOf(Hue hue);
// As the names of the pictures have it: "red".
std::string NameOf(Hue hue);

// Plain letters, brown for parchment.
TextStyle Body(float size = 28, Rgba color = brown);
// White letters in an outline, for ribbons, buttons and scenery.
TextStyle Outlined(float size = 32, Rgba outline = ink);
// Gold letters in an outline, for headings and banners.
TextStyle Golden(float size = 56);

}  // namespace hx::ui
