#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/debug_menu_change.h"
#include "engine/core/signal.h"
#include "flow/screens/deck_data_refresh.h"
#include "framework/template_restart.h"

namespace hx {

class Animator;
class Button;
class ChapterCanvas;
class CharacterSelectWindow;
class Label;
class NoLifeWindow;
class Number;
struct ChapterData;
struct ChapterGroupData;

// The controls over the chapter map. It fills the map's stage buttons, shows the hearts, and hosts the stage preview
// and the unit window. What the player chooses waits as a result until the flow has read it.
class ChapterMapUICanvas : public TemplateRestart,
                           public IDebugMenuChange,
                           public IDeckDataRefresh,
                           public Registered<ChapterMapUICanvas> {
public:
    enum class ChapterMapPhase { Init, Select, Idle };
    enum class ChapterMapUIResult { StageSelected, GoDevelop, GoStage, Canceled, Reload };

    Ref<Button> chapterList, userStatus, achievement, heart_add;
    Ref<Button> config;
    Ref<Button> unitChange;
    Ref<Button> dbgGoDevelop;
    Ref<Label> dbgGroupName;
    Ref<Button> levelNext, levelPrev;
    Ref<Number> heartNumber;
    Ref<Label> heart_time;
    Ref<Animator> childStagePreview;
    std::string stagePreviewOpenTrigger;
    Ref<CharacterSelectWindow> childCharacterSelect;
    Ref<NoLifeWindow> noLifeWindow;
    Ref<Number> mapStarNow, mapStarMax;
    Ref<Number> episodeNo;
    Ref<Label> episodeName;

    void Restart() override;
    void ChangeDebugMenu(bool isDebugMenu) override;
    void DeckDataRefresh() override;

    std::optional<ChapterMapUIResult> GetChapterMapUIResult() const { return result; }
    void SetResult(ChapterMapUIResult chosen) { result = chosen; }
    void ResetResult() { result.reset(); }

    void SetTriggerOpenStagePreview();
    // Fills both surfaces and puts the front one in view. An id of 0 or less keeps the level in the preview.
    void SetupStagePreviewWindow(int levelId);
    void SetupStagePreviewWindow_Core(int levelId, bool backSurface);
    void SetupCharacterSelectWindow();
    bool previewIsBackSurface() const { return isBackInView; }

    // Turn the preview to the neighbouring stage, when the chapter has one and it is open.
    void Prev() { TurnPreview(-1); }
    void Next() { TurnPreview(1); }
    bool CanTurnPreview(int direction) const;
    // The place of a level among the chapter's stages, or -1.
    int GetNowIndex(int levelId) const;

    void JumpChapter(const ChapterData& cd);
    static int GetLevelIdInChapter(const ChapterData& cd);
    static int GetLastClearLevelIdInGroup(const std::string& groupName);
    bool IsNowChapter(const ChapterData& cd) const;
    void AddChapterChangeListener(const Entity& owner, std::function<void()> action) {
        chapterChangeListeners.Listen(owner, std::move(action));
    }
    void InvokeChapterChange() { chapterChangeListeners(); }

private:
    void OnCreate() override;
    void OnFrame() override;

    void Init();
    void ShowChapter();
    void FillStageButtons(ChapterCanvas& map);
    void BindButtons();
    void ShowStamina();
    Routine ScrollMapNextFrame();
    void ScrollMap();
    void SelectStage(int index);
    void TurnPreview(int direction);
    void Choose(ChapterMapUIResult chosen);
    int LevelIdAt(int index) const;

    ChapterMapPhase cmphase = ChapterMapPhase::Init;
    std::optional<ChapterMapUIResult> result;
    bool initialized = false;
    int initLevelId = 0;
    int previewLevelId = 0;
    bool isBackInView = false;
    ChapterGroupData* levelGroup = nullptr;
    const ChapterData* chapterData = nullptr;
    std::vector<int> chapterLevelNumbers;
    std::vector<bool> chapterLevelSelectables;
    Signal<> chapterChangeListeners;
};

}  // namespace hx
