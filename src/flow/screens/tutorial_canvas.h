#pragma once

#include <optional>
#include <vector>

#include "engine/draw/picture.h"
#include "framework/template_restart.h"

namespace hx {

class Button;
class Image;
class Label;

// The picture book of a tutorial level. A page's picture has two numbers in its name: the tutorial's and the page's.
class TutorialCanvas : public TemplateRestart, public Registered<TutorialCanvas> {
public:
    enum class TutorialPhase { Init, Select, Idle };
    enum class TutorialResult { TouchScreen };

    std::vector<Ref<Image>> images;
    std::vector<Picture> tutorialImages, btnNextImages, btnPlayImages;
    Ref<Button> next, prev, decide;
    Ref<Label> txtPage;

    void Restart() override;
    std::optional<TutorialResult> GetTutorialResult() const { return result; }

    void ChangePage(int nextPage);
    void ChangeNextPage();
    void ChangePrevPage();
    void ActionNext();
    void ActionPrev();
    void ActionDecide();
    void SetDecideButton(bool isPlay);

private:
    void OnCreate() override { Register(); }
    void OnFrame() override;

    void FindControls();
    void FillPages();

    TutorialPhase tutorialphase = TutorialPhase::Init;
    std::optional<TutorialResult> result;
    int pageNow = 0;
    int pageNum = 0;
    std::optional<bool> isDecidePlay;
};

}  // namespace hx
