#pragma once

#include "engine/scene/node.h"

namespace hx {

// The screen switch with its fade plane, its labels and the templates of all screens.
void BuildFrontCanvas(Node root);
void BuildLoadScreen(Node root);
// The stand-in for rewarded videos.
void BuildRewardedVideo(Node root);

void BuildTitle(Node root);
void BuildPopup(Node root);
void BuildModeSelect(Node root);
void BuildStageSelect(Node root);
void BuildStageStart(Node root);
void BuildTutorialPages(Node root);
void BuildTalk(Node root);
// The spotlight that a talk turns on the goals or the moves.
void BuildTutorialExplain(Node root);
void BuildContinue(Node root);
void BuildSuccess(Node root);

}  // namespace hx
