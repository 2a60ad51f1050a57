#pragma once

#include "engine/scene/template.h"

namespace hx {

class ChapterMapUICanvas;

// The controls over the chapter map, with all of their windows.
void BuildChapterMapUI(Node root);
// The achievements with their list and their toast.
void BuildAchievements(Node root);
// The map and the backdrop of each chapter, under the names that the chapters ask for.
void AddChapterTemplates(Templates& templates);

// The map's windows. Each is a child that covers the screen, and carries the window's animator.
Node BuildStagePreview(Node screen, ChapterMapUICanvas& map);
Node BuildUnitSelect(Node screen);
Node BuildChapterList(Node screen);
Node BuildPlayerStatus(Node screen);
Node BuildNoLifeWindow(Node screen);

}  // namespace hx
