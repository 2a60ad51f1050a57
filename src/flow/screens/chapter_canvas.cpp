/*
 * Switches a chapter between its map and its play backdrop, and builds, lights and scrolls the
 * map. Entering the map restores the content height, collects the path lines and spawns a button
 * on each active marker. ScrollAdjust comes later, when the buttons have their level numbers,
 * because it finds the current and cleared stages by those numbers.
 */
#include "flow/screens/chapter_canvas.h"

#include <algorithm>
#include <optional>

#include "data/chapter_data.h"
#include "data/game_env.h"
#include "data/level_design_manager.h"
#include "data/player_data_manager.h"
#include "engine/draw/line_renderer.h"
#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "flow/screens/select_stage_button.h"

namespace hx {
namespace {

// Collects the active components below an object, sorted by name. The sort compares text, so
// "Stage10" comes before "Stage2" unless the numbers are padded with zeros.
template <class T>
std::vector<Ref<T>> ActiveByName(const Object& top) {
    auto found = top.GetAllBelow<T>();
    std::erase_if(found, [](const Ref<T>& each) { return !each->object().IsActive(); });
    std::ranges::stable_sort(found, {}, [](const Ref<T>& each) { return each->object().name; });
    return found;
}

// Moves size by the missing difference instead of assigning it, since size and the resulting
// rectangle need not be equal. With a size of -20 and a rectangle 580 high, asking for 800 adds
// 220 and gives a size of 200.
void SetHeight(Object& object, float height) { object.size.y += height - object.RectSize().y; }

std::string Text(const Rect& rect) { return Format("{0}-{1}", rect.min, rect.max); }

// The current level's number when it belongs to the group, or else -1.
int CurrentNumberIn(const std::string& groupName) {
    const auto levels = LevelDesignManager::Instance();
    const int levelId = GameEnv::Instance()->numLevelId;
    const int number = levels->IsLevelGroup(levelId, groupName) ? levels->GetLevelNumber(levelId) : -1;
    Log::Info("numLevelId:{0}:{1}, mapGroup:{2} => {3}", levelId, levels->GetLevelGroup(levelId), groupName, number);
    return number;
}

// How high on the map the stages that matter to scrolling are.
struct StageHeights {
    float clearedTop;
    float levelTop;
    std::optional<float> first;
    std::optional<float> current;
};

// Walks the active stage buttons once and takes their heights in the content's own space. The two
// tops start at the foot, so they hold a usable height even when no stage raises them, while first
// and current stay empty if no stage matches.
StageHeights MeasureStages(const ChapterCanvas& map, const std::string& groupName) {
    const Object& content = *map.Chapter_Scene->content;
    const float foot = content.LocalRect().min.y;
    const int currentNumber = CurrentNumberIn(groupName);
    const auto& stages = map.GetStageButtons();

    StageHeights heights{foot, foot, {}, {}};
    for (int i = 0; i < std::ssize(stages); ++i) {
        if (!stages[i]->object().IsActive()) continue;
        const float y = ChapterCanvas::CalcLocalLocalPosition(content, stages[i]->object()).y;
        const int number = stages[i]->levelNumber();
        // A button knows only its level number, which has to be turned into an id within the group
        // before the clear record can be looked up.
        const int levelId = LevelDesignManager::Instance()->GetLevelNumber2LevelIdInGroup(number, groupName);
        if (PlayerDataManager::Instance()->GetClearInfoByLevelId(levelId)->clear > 0) {
            heights.clearedTop = std::max(heights.clearedTop, y);
        }
        if (number == currentNumber) {
            Log::Info("level match:idx{0}:lvlnum{1}:now{2}", i, number, currentNumber);
            heights.current = y;
        }
        heights.levelTop = std::max(heights.levelTop, y);
        // This is the first active button in name order, not necessarily the lowest one.
        if (!heights.first) heights.first = y;
    }
    return heights;
}

}  // namespace

void ChapterCanvas::ChangeChapterMode(bool force) {
    if (!force && Chapter_Scene->object().IsActive()) return;
    Log::Info("ChangeChapterMode");
    Chapter_Scene->object().SetActive(true);
    Play_Scene->SetActive(false);
    // ScrollAdjust may have changed the height on an earlier visit, so the map starts again from
    // the height saved at creation.
    ScrollContentRestore();

    // The direct children are switched on before the search, because ActiveByName leaves inactive
    // objects out.
    for (Object* child : stageGroupTop->children()) child->SetActive(true);
    lines = ActiveByName<LineRenderer>(*stageGroupTop);
    MakeStageButtons();
}

void ChapterCanvas::MakeStageButtons() {
    for (Object* old : stageButtonGroupTop->children()) old->Destroy();
    // The old references point to destroyed buttons, so they go before the new ones are added in
    // marker order. That order matters: ChapterMapUICanvas gives the button at index i the
    // chapter's level at index i.
    stages.clear();
    for (const auto& marker : ActiveByName<Image>(*stageGroupTop)) {
        auto& button = Spawn<SelectStageButton>(selectStageTemplate, stageButtonGroupTop.Get());
        button.object().name = marker->object().name;
        button.object().position = marker->object().position;
        stages.emplace_back(button);
    }
}

void ChapterCanvas::ChangeGameMode() {
    Chapter_Scene->object().SetActive(false);
    Play_Scene->SetActive(true);
}

void ChapterCanvas::SetLineLength(int on, int max) {
    for (int i = 0; i < std::ssize(lines); ++i) {
        if (!lines[i]) continue;
        lines[i]->material = i < on ? lineOn : lineOff;
        lines[i]->SetEnabled(i < max - 1);
    }
}

void ChapterCanvas::ScrollAdjust(const ChapterGroupData& levelGroup) {
    Object& content = *Chapter_Scene->content;
    const Rect contentRect = content.LocalRect();
    const Rect viewRect = Chapter_Scene->viewport->LocalRect();
    Log::Info("cr:{0}, sr:{1}, vp:{2}", Text(contentRect), Text(stageButtonGroupTop->LocalRect()), Text(viewRect));

    const float foot = contentRect.min.y;
    const StageHeights heights = MeasureStages(*this, levelGroup.levelGroupName);
    if (!heights.first) Log::Warning("StMinY is null");
    const float firstY = heights.first.value_or(foot);
    if (contentHeightAutoAdjust) {
        // With the foot at -500, the first stage at -400 and the top stage at 300, the height is
        // 800 + 100 = 900: the gap of 100 below the first stage is repeated above the last. The
        // content never gets smaller than the viewport.
        SetHeight(content, std::max(heights.levelTop - foot + (firstY - foot), viewRect.Size().y));
    }

    const float span = heights.levelTop - firstY;
    // The position is the fraction of the way from the first stage to the highest. With those at
    // -400 and 300, a current stage at -50 gives 350 / 700 = 0.5. A single stage has no span and
    // gives 0.
    const float position = span > 0 ? (heights.current.value_or(heights.clearedTop) - firstY) / span : 0;
    Chapter_Scene->verticalNormalizedPosition(position);
    Log::Info("ScrollAdjust:{0}, height:{1}=>{2}, clearedTop:{3}, levelTop:{4}, firstY:{5}, currentY:{6}", position,
              contentRect.Size().y, content.RectSize().y, heights.clearedTop, heights.levelTop, firstY,
              heights.current);
}

// Climbs from the child to the ancestor and adds up each step's origin, less its shift. With no
// shifts, a child at (10, 5) in a panel at (100, 50) gives (110, 55). If pparent is not above the
// child, the climb ends at the root and the sum covers the whole chain.
Vec2 ChapterCanvas::CalcLocalLocalPosition(const Object& pparent, const Object& cchild) {
    Vec2 sum{};
    for (const Object* at = &cchild; at && at != &pparent; at = at->parent()) {
        sum += at->ToParent(at->parent() ? at->parent()->LocalRect() : Rect{}).origin - at->shift;
    }
    return sum;
}

// Runs at creation, before ScrollAdjust can change the height, so that the restore has the
// original value.
void ChapterCanvas::ScrollContentSave() { orgHeight = Chapter_Scene->content->RectSize().y; }

void ChapterCanvas::ScrollContentRestore() { SetHeight(*Chapter_Scene->content, orgHeight); }

}  // namespace hx
