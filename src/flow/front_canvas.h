/*
 * Holds the one current mode of the screen flow together with the scene objects and templates that
 * the modes draw on. The flow calls ChangeTo, then asks the getter that belongs to the mode for
 * its result, while a screen can close its own mode through EndMode. Fades run on a separate plane
 * and do not change the mode.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/scene/template.h"
#include "flow/screens/chapter_map_ui_canvas.h"
#include "flow/screens/game_event_canvas.h"
#include "flow/screens/mode_select_canvas.h"
#include "flow/screens/stage_select_canvas.h"
#include "flow/screens/title_canvas.h"
#include "flow/screens/tutorial_canvas.h"

namespace hx {

// Declarations are enough here, as the header only holds references to these types; code that uses
// their members must include their headers.
class Button;
class ChapterCanvas;
class Image;
class Label;

// The screen switch: shows the screens of the mode that the flow names, fades over them, and hands their results back.
class FrontCanvas : public Component, public Registered<FrontCanvas> {
public:
    // None and Reset have no screen of their own. Attention shows a scene object, and the chapter
    // modes add a chapter canvas to their templated screens.
    enum class Mode {
        None,
        Reset,
        Attention,
        Logo,
        Title,
        ModeSelect,
        StageSelect,
        Continue,
        Success,
        Lumivex,
        TutorialStart,
        GameEvent,
        StageStart,
        Shuffle,
        CreateField,
        ChapterMapUI
    };

    Ref<Image> fadePlane;
    Ref<Object> ezAttentionCompo;
    Ref<Button> AppVersion;
    Ref<Label> UserId;
    Template orvelLogoTemplate, titleCanvasTemplate, popupCanvasTemplate, modeSelectTemplate, stageSelectTemplate,
        chapterMapUITemplate, hudCanvasTemplate, statusManagerTemplate, stageStartTemplate, tutorialStartTemplate,
        tutorialEventTemplate, shuffleTemplate, continueTemplate, successTemplate, lumivexTemplate;

    Mode mode() const { return currentMode; }
    bool IsMode(Mode wanted) const { return currentMode == wanted; }
    void ChangeTo(Mode toMode);
    // For a screen that ends its own mode: goes to None unless the flow has moved on already.
    static void EndMode(Mode own);

    // The plane covers the screens, so fading in takes its alpha from 1 to 0 and fading out from 0
    // to 1.
    void FadeInFromFadeColor(Rgba fc, float duration) { Fade(fc, 1, 0, duration); }
    void FadeOutToFadeColor(Rgba fc, float duration) { Fade(fc, 0, 1, duration); }

    void SetChapterCanvas(const Template& chapterCanvas);
    Ref<ChapterCanvas> GetChapterCanvasInstance() const { return currentChapterCanvasInstance; }

    // Each of these needs its screen to be there.
    std::optional<TitleCanvas::TitleResult> GetTitleResult() const;
    std::optional<ModeSelectCanvas::ModeSelectResult> GetModeSelectResult() const;
    std::optional<StageSelectCanvas::StageSelectResult> GetStageSelectResult() const;
    std::optional<ChapterMapUICanvas::ChapterMapUIResult> GetChapterMapUIResult() const;
    std::optional<TutorialCanvas::TutorialResult> GetTutorialResult() const;
    // The exception among the getters: it may be called without its screen and then returns
    // Finish.
    std::optional<GameEventCanvas::GameEventResult> GetGameEventResult() const;
    void ResetChapterMapUIResult();
    void SetTriggerOpenStagePreview();
    void SetupStagePreviewWindow(int levelId);

private:
    // Registered at creation, so that the static EndMode can find this object through Instance().
    void OnCreate() override { Register(); }
    void OnStart() override;

    void ChangeModeComponent(Mode to);
    void ChangeChapterCanvas(Mode to);
    void Fade(Rgba color, float from, float to, float duration);

    Mode currentMode = Mode::None;
    // Candidates without duplicates; a change of mode cuts them down to the chosen one or to none.
    std::vector<Template> chapterCanvasTemplates;
    Template currentChapterCanvasTemplate;
    // Outlives its entry in the list: a mode without a chapter empties the list but does not clear
    // this.
    Ref<ChapterCanvas> currentChapterCanvasInstance;
    // Kept so that a new fade or a change of mode can stop the one under way.
    Tween fadeTween;
};

}  // namespace hx
