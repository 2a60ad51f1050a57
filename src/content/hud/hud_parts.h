#pragma once

#include "engine/scene/node.h"

namespace hx {

class HUDCanvas;

// Which side of the board a panel stands on in landscape.
enum class Side { Left = -1, Right = 1 };

// A panel of the head-up display. In portrait its origin is the middle of the screen's top or bottom edge, and it is
// 720 wide. In landscape its origin is the middle of the room beside the board, and it is 364 wide and 800 high.
Node HudPanel(Node screen, std::string name, Vec2 portraitAnchor, Side side);
bool IsBesideBoard(const Object& panel);

bool AreMovesRunningOut();

void AddMoves(Node panel, HUDCanvas& hud);
void AddGoals(Node panel, HUDCanvas& hud);
void AddScoreGauge(Node panel, HUDCanvas& hud);
void AddSkillTray(Node panel, HUDCanvas& hud);
void AddSkillWindow(Node panel, HUDCanvas& hud);

void BuildGoalParticle(Node root);
void BuildScorePopup(Node root, bool isBonus);
void BuildPraise(Node root);

}  // namespace hx
