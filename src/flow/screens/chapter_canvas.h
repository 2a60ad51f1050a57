#pragma once

#include <vector>

#include "engine/draw/drawable.h"
#include "engine/scene/template.h"
#include "framework/template_restart.h"

namespace hx {

class LineRenderer;
class ScrollView;
class SelectStageButton;
struct ChapterGroupData;

// A chapter's scenery: the scrolling map with a button on each stage marker, and the backdrop of play.
class ChapterCanvas : public TemplateRestart {
public:
    Ref<ScrollView> Chapter_Scene;
    Ref<Object> Play_Scene;
    // Holds the markers (images) and the path lines. Both are taken in the text order of their names.
    Ref<Object> stageGroupTop;
    Ref<Object> stageButtonGroupTop;
    Template selectStageTemplate;
    Material lineOn, lineOff;
    // Cuts the map as far above the last stage as the first is above its foot.
    bool contentHeightAutoAdjust = false;

    // Shows the map and makes its buttons anew, unless it is showing already and this is not forced.
    void ChangeChapterMode(bool force);
    void ChangeGameMode();

    const std::vector<Ref<SelectStageButton>>& GetStageButtons() const { return stages; }
    // Shows the lines between `max` stages, lit as far as the stage with the index `on`.
    void SetLineLength(int on, int max);
    // Scrolls to the current level, or else to the highest cleared one.
    void ScrollAdjust(const ChapterGroupData& levelGroup);
    // Where a descendant stands in an ancestor's space, scales and rotations aside.
    static Vec2 CalcLocalLocalPosition(const Object& pparent, const Object& cchild);

private:
    void OnCreate() override { ScrollContentSave(); }

    void ScrollContentSave();
    void ScrollContentRestore();
    void MakeStageButtons();

    std::vector<Ref<LineRenderer>> lines;
    std::vector<Ref<SelectStageButton>> stages;
    float orgHeight = 0;
};

// Marks the map of a chapter canvas.
class ChapterMapCanvas : public TemplateRestart {};

}  // namespace hx
