#pragma once

#include <string>

#include "content/ui/style.h"
#include "engine/draw/picture.h"
#include "engine/scene/node.h"

// An object is named after its picture or after the end of its text id ("ui.NoLife_Watch" gives "Watch").
namespace hx::ui {

std::string NameAfter(const std::string& textId, const char* otherwise);

// A picture at its own size, or stretched to a size; a sliced one keeps its borders.
Node Image(Node parent, Picture picture);
Node Image(Node parent, Picture picture, Vec2 size);
// A square in which any picture shows undistorted. With no picture yet, it is a white square.
Node Icon(Node parent, Picture picture, float size);
// A plain colour all over the parent.
Node Fill(Node parent, Rgba color);
// Keeps touches from whatever lies behind the node.
Node BlockTouches(Node node);

// One line in the player's language. Given a Size, it shrinks to fit that.
Node Label(Node parent, const std::string& textId, const TextStyle& style = Body());
// Wrapped lines that shrink to fit their box. With a height of 0 the box grows with the text.
Node Paragraph(Node parent, const std::string& textId, Vec2 box, const TextStyle& style = Body(26));
// A text as it stands, such as one that code will fill in.
Node Text(Node parent, std::string text, const TextStyle& style = Body());
// Keeps a label's text to a point of its rectangle, and makes that point its pivot.
Node Aligned(Node label, Vec2 alignment);
// Lets a label's text wrap in a box, as a Paragraph does.
Node Wrapped(Node label, Vec2 box);

enum class Digits { Gold, White, Brown };

// A Number of that height, named "Number". The alignment tells which of its ends stands at its position.
Node Number(Node parent, Digits digits, float height, TextAlign alignment = TextAlign::Centre);

// Lines up its children, and is as long as they are together. Every child needs a size.
Node Row(Node parent, float spacing);
Node Column(Node parent, float spacing);

}  // namespace hx::ui
