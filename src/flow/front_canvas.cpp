/*
 * Puts the screens of one mode on display and takes the others away. ChangeTo stores the mode,
 * ends a running fade, and lets ChangeModeComponent settle the chapter canvas, the attention
 * object and the templated screens in turn. The chapter canvas is chosen beforehand with
 * SetChapterCanvas, which takes effect at the next change of mode. The result getters pass on what
 * the current screens report.
 */
#include "flow/front_canvas.h"

#include <algorithm>

#include "data/master_manager.h"
#include "engine/device/device_info.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "flow/screens/chapter_canvas.h"
#include "flow/template_keeper.h"
#include "framework/ctrl.h"

namespace hx {

void FrontCanvas::OnStart() {
    fadePlane->color = black;
    // The plane starts opaque, so the screens stay covered until a fade brings its alpha down.
    fadePlane->object().alpha = 1;
    ChangeTo(Mode::None);
    AppVersion->object().GetBelow<Label>()->text = Format("Version:{0}", DeviceInfo::Current().appVersion);
    UserId->text = Format("User:{0}", MasterManager::GetOrCreateUUID());
}

void FrontCanvas::ChangeTo(Mode toMode) {
    currentMode = toMode;
    fadeTween.Kill(true);
    ChangeModeComponent(toMode);
}

void FrontCanvas::EndMode(Mode own) {
    // The mode is compared at the time of the call: a title screen that ends after the change to
    // ModeSelect leaves ModeSelect alone.
    if (const auto front = Instance(); front && front->IsRunning() && front->IsMode(own)) front->ChangeTo(Mode::None);
}

void FrontCanvas::ChangeModeComponent(Mode to) {
    using enum Mode;
    ChangeChapterCanvas(to);
    ezAttentionCompo->SetActive(to == Attention);

    // Each row works out from `to` alone whether its screen shows, so the previous mode does not
    // matter. CreateField, for example, shows the popup, HUD and status manager rows. A mode
    // without a row, such as None, hides them all, and a new mode needs a row here to show a
    // templated screen.
    const struct {
        const Template& recipe;
        bool isShown;
        bool isResident = false;
    } screens[] = {
        {orvelLogoTemplate, to == Logo},
        {titleCanvasTemplate, to == Title},
        {popupCanvasTemplate, to == Title || to == CreateField || to == ChapterMapUI, true},
        {modeSelectTemplate, to == ModeSelect},
        {stageSelectTemplate, to == StageSelect},
        {chapterMapUITemplate, to == ChapterMapUI},
        {hudCanvasTemplate, to == CreateField, true},
        {statusManagerTemplate, to == CreateField, true},
        {stageStartTemplate, to == StageStart},
        {tutorialStartTemplate, to == TutorialStart},
        {tutorialEventTemplate, to == GameEvent},
        {shuffleTemplate, to == Shuffle},
        {continueTemplate, to == Continue},
        {successTemplate, to == Success},
        {lumivexTemplate, to == Lumivex},
    };
    for (const auto& screen : screens)
        TemplateKeeper::SetActive(screen.recipe, screen.isShown, false, screen.isResident);

    AppVersion->object().SetActive(to == Title || to == ModeSelect || to == StageSelect);
    UserId->object().SetActive(false);
    if (to == Title) {
        // Set again at each entry to Title, and replaced so that handlers do not pile up. The
        // title is looked up at the click, since the button also shows in ModeSelect and
        // StageSelect, where the title may be gone.
        AppVersion->onClick.Replace(*this, [] {
            if (const auto title = TitleCanvas::Instance()) title->AddCommand(Qento::Ctrl::Trg::TrgEnter);
        });
    }
}

void FrontCanvas::ChangeChapterCanvas(Mode to) {
    const Ref<ChapterCanvas> old = currentChapterCanvasInstance;
    const bool isWanted = to == Mode::CreateField || to == Mode::ChapterMapUI;
    // Leaves at most the chosen template, and none in modes without a chapter. After such a mode,
    // SetChapterCanvas must be called again before a chapter template is activated here.
    std::erase_if(chapterCanvasTemplates,
                  [&](const Template& entry) { return !isWanted || entry != currentChapterCanvasTemplate; });
    for (const Template& entry : chapterCanvasTemplates) {
        TemplateKeeper::SetActive(entry, true, false, true);
        currentChapterCanvasInstance = TemplateKeeper::Instance()->GetInstance(entry).As<ChapterCanvas>();
    }
    // The former canvas goes only when the loop has put another in its place. With an empty list
    // the loop does not run, and the reference stays as it was.
    if (old && old != currentChapterCanvasInstance) old->object().Destroy();

    if (!currentChapterCanvasInstance) return;
    if (to == Mode::ChapterMapUI) {
        currentChapterCanvasInstance->ChangeChapterMode(false);
    } else {
        currentChapterCanvasInstance->ChangeGameMode();
    }
}

void FrontCanvas::Fade(Rgba color, float from, float to, float duration) {
    // The old tween must end before the alpha is set, or two tweens would drive the same value.
    fadeTween.Kill(true);
    Object& plane = fadePlane->object();
    fadePlane->color = color;
    plane.alpha = from;
    fadeTween = TweenTo(plane, plane.alpha, to, duration).WithEase(Ease::OutQuad);
}

void FrontCanvas::SetChapterCanvas(const Template& chapterCanvas) {
    currentChapterCanvasTemplate = chapterCanvas;
    // An empty template is remembered but not listed, so the next change of mode then drops every
    // listed one. The count keeps a template from being listed twice.
    if (chapterCanvas && std::ranges::count(chapterCanvasTemplates, chapterCanvas) == 0) {
        chapterCanvasTemplates.push_back(chapterCanvas);
    }
    Log::Info("SetChapterCanvas{0}", chapterCanvas);
}

std::optional<TitleCanvas::TitleResult> FrontCanvas::GetTitleResult() const {
    return TitleCanvas::Instance()->GetTitleResult();
}

std::optional<ModeSelectCanvas::ModeSelectResult> FrontCanvas::GetModeSelectResult() const {
    return ModeSelectCanvas::Instance()->GetModeSelectResult();
}

std::optional<StageSelectCanvas::StageSelectResult> FrontCanvas::GetStageSelectResult() const {
    return StageSelectCanvas::Instance()->GetStageSelectResult();
}

std::optional<ChapterMapUICanvas::ChapterMapUIResult> FrontCanvas::GetChapterMapUIResult() const {
    return ChapterMapUICanvas::Instance()->GetChapterMapUIResult();
}

std::optional<TutorialCanvas::TutorialResult> FrontCanvas::GetTutorialResult() const {
    return TutorialCanvas::Instance()->GetTutorialResult();
}

std::optional<GameEventCanvas::GameEventResult> FrontCanvas::GetGameEventResult() const {
    // A talk can come to its end and go while a developer's menu holds the flow.
    const auto talk = GameEventCanvas::Instance();
    // Without a talk the answer is Finish, so a flow that waits for the end can go on.
    return talk ? talk->GetGameEventResult() : GameEventCanvas::GameEventResult::Finish;
}

void FrontCanvas::ResetChapterMapUIResult() { ChapterMapUICanvas::Instance()->ResetResult(); }

void FrontCanvas::SetTriggerOpenStagePreview() { ChapterMapUICanvas::Instance()->SetTriggerOpenStagePreview(); }

void FrontCanvas::SetupStagePreviewWindow(int levelId) {
    ChapterMapUICanvas::Instance()->SetupStagePreviewWindow(levelId);
}

}  // namespace hx
