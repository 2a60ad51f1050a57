/*
 * Shows a level's tutorial pictures page by page until the player decides. Restart finds the
 * controls, sorts the current level's pictures into the page images and opens page 0. Buttons and
 * left or right input meet in ActionNext and ActionPrev, which lead to ChangePage, where pageNow,
 * the label and the buttons are brought into line. ActionDecide stores the result that
 * GetTutorialResult hands out.
 */
#include "flow/screens/tutorial_canvas.h"

#include "data/game_env.h"
#include "data/level_design_manager.h"
#include "data/m17n.h"
#include "data/player_data_manager.h"
#include "engine/core/text_scan.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/audio_manager.h"
#include "framework/ctrl.h"
#include "framework/file_tag.h"

namespace hx {
namespace {

// The digits of the level's name; a name without any belongs to no tutorial.
std::optional<int> TutorialNumber() {
    std::string digits = LevelDesignManager::Instance()->GetLevelName(GameEnv::Instance()->numLevelId);
    // Digits from separate places run together: "a1-2" gives 12.
    std::erase_if(digits, [](char letter) { return letter < '0' || letter > '9'; });
    return ParseNumber<int>(digits);
}

}  // namespace

void TutorialCanvas::Restart() {
    FindControls();
    Log::Info("lang:{0}", PlayerDataManager::Instance()->GetUserLangTag());
    FillPages();
    next->onClick.Replace(*this, [this] { ActionNext(); });
    prev->onClick.Replace(*this, [this] { ActionPrev(); });
    // This must come before ChangePage, which only switches the button to play: a tutorial of one
    // page does so at once.
    SetDecideButton(false);
    // With no pages ChangePage(0) leaves pageNow alone, so an old number would survive without
    // this.
    pageNow = 0;
    ChangePage(0);
    tutorialphase = TutorialPhase::Init;
    result.reset();
}

void TutorialCanvas::FindControls() {
    const Node root = object();
    if (!next) next = root.Find("Next");
    if (!prev) prev = root.Find("Prev");
    if (!decide) decide = root.Find("btn_Decide");
    if (!txtPage) txtPage = root.Find("txt_page");
}

void TutorialCanvas::FillPages() {
    for (const auto& image : images) image->sprite = {};
    pageNum = 0;
    const std::optional<int> tutorial = TutorialNumber();
    for (const Picture& picture : M17N::FilterLangSprites(tutorialImages)) {
        const std::vector<int> numbers = FileTag(picture.name()).SplitNumbers();
        // Without a tutorial number this holds for every picture, and pageNum stays 0.
        if (numbers.size() < 2 || numbers[0] != tutorial) continue;
        const int page = numbers[1];
        if (page < 0 || page >= std::ssize(images)) continue;
        images[page]->sprite = picture;
        images[page]->SetNativeSize();
        // Pages count from 0 and the highest sets the total: pictures for 0 and 2 give three
        // pages, the middle one blank.
        pageNum = std::max(pageNum, page + 1);
    }
}

void TutorialCanvas::OnFrame() {
    // Init takes up one frame, so input is read from the next one on. Idle has no branch and
    // ignores it.
    if (tutorialphase == TutorialPhase::Init) {
        tutorialphase = TutorialPhase::Select;
    } else if (tutorialphase == TutorialPhase::Select) {
        if (Qento::Ctrl::FreeLeft()) {
            ActionPrev();
        } else if (Qento::Ctrl::FreeRight()) {
            ActionNext();
        }
    }
}

void TutorialCanvas::ChangePage(int nextPage) {
    for (int page = 0; page < std::ssize(images); ++page) {
        images[page]->object().SetActive(page == nextPage && images[page]->sprite);
    }
    if (nextPage >= 0 && nextPage < pageNum) pageNow = nextPage;
    txtPage->text = Format("{0}/{1}", pageNow + 1, pageNum);
    prev->interactable = pageNow > 0;
    next->interactable = pageNow < pageNum - 1;
    // This holds for pageNum 0 too, so a tutorial without pictures can still be ended. Paging back
    // does not undo it.
    if (pageNow + 1 >= pageNum) SetDecideButton(true);
}

void TutorialCanvas::ChangeNextPage() {
    if (pageNow + 1 < pageNum) ChangePage(pageNow + 1);
}

void TutorialCanvas::ChangePrevPage() {
    if (pageNow > 0) ChangePage(pageNow - 1);
}

void TutorialCanvas::ActionNext() {
    AudioManager::PlayClick();
    ChangeNextPage();
}

void TutorialCanvas::ActionPrev() {
    AudioManager::PlayClick();
    ChangePrevPage();
}

void TutorialCanvas::ActionDecide() {
    result = TutorialResult::TouchScreen;
    tutorialphase = TutorialPhase::Idle;
    PlayOneShot(Sound::決定音);
}

void TutorialCanvas::SetDecideButton(bool isPlay) {
    // isDecidePlay starts empty, which equals neither value, so the first call always wires the
    // button up.
    if (std::exchange(isDecidePlay, isPlay) == isPlay) return;
    decide->onClick.Replace(*this, [this, isPlay] { isPlay ? ActionDecide() : ActionNext(); });
    const Picture picture = M17N::FilterLangSprites(isPlay ? btnPlayImages : btnNextImages).at(0);
    Node(decide->object()).Find("Face/Icon").Get<Image>().sprite = picture;
    Log::Info(isPlay ? "Play:{0}" : "Next:{0}", picture);
}

}  // namespace hx
