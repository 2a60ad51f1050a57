#pragma once

#include <string>

#include "engine/scene/node.h"

// Each of these returns the object that carries the engine's control of its kind.
namespace hx::ui {

// Toggles. The check box is a whole row that takes touches, with its text in the child "Label".
enum class Lit { WhileOn, WhileOff };
Node Switch(Node parent, std::string name, Lit lights = Lit::WhileOn);
Node CheckBox(Node parent, std::string name, std::string text, Vec2 size = {400, 60});
// Makes a node a Toggle without looks, which shows `mark` while it is on.
Node AsToggle(Node node, Node mark);

Node Slider(Node parent, std::string name, float width = 260, float min = 0, float max = 1, bool wholeNumbers = false);
Node Dropdown(Node parent, std::string name, Vec2 size = {360, 60});
Node InputField(Node parent, std::string name, Vec2 size = {360, 60});

// A ScrollView with a thumb. Its "Viewport/Content" hangs from the top and is as wide as the view.
Node ScrollView(Node parent, std::string name, Vec2 size);
// The same with a content that stacks its children, each as wide as itself, or lays them out in a grid.
Node ScrollList(Node parent, std::string name, Vec2 size, float spacing = 10);
Node ScrollGrid(Node parent, std::string name, Vec2 size, Vec2 cellSize, Vec2 spacing = {10, 10});
inline Node ContentOf(Node scrollView) { return scrollView.Find("Viewport/Content"); }

}  // namespace hx::ui
