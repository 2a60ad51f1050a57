/*
 * Fills the goal images and the caption for a level on the component's own surface. While the
 * stage manager has no checked goals, the level is reserved and OnFrame repeats the request until
 * they arrive.
 */
#include "flow/screens/norma_inject.h"

#include "data/game_env.h"
#include "data/locale_text_inject.h"
#include "data/localized_text.h"
#include "data/norma_data.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/image_manager.h"
#include "framework/number.h"
#include "stage/stage_manager.h"

namespace hx {
namespace {

void ShowGoal(Image& image, const NormaVanish& goal) {
    // A sprite the goal carries itself wins over the one looked up by its picture.
    image.sprite = goal.sprite ? goal.sprite : ImageManager::GetNormaSprite(goal.picture);
    if (goal.shape) image.SetNativeSize();
    if (const auto count = image.object().Find("Number")) count->Get<Number>()->SetValue(goal.num);
}

}  // namespace

void NormaInject::Restart() { LevelDataInject(GameEnv::Instance()->numLevelId, false); }

void NormaInject::LevelDataInject(int levelId, bool onBack) {
    if (onBack != backSurface) return;
    const NormaData* goals = StageManager::Instance()->GetCheckedNorma(levelId);
    if (!goals) return Reserve(levelId);

    for (size_t i = 0; i < normaItems.size(); ++i) {
        // With three images and two goals the third image is hidden, as is one whose goal is None.
        const bool isShown = i < goals->vanishs.size() && goals->vanishs[i].normaTarget != NormaTarget::None;
        normaItems[i]->object().SetActive(isShown);
        if (!isShown) continue;
        // Listeners run before ShowGoal, which then overwrites whatever sprite they have set.
        onShowGoal(*normaItems[i], goals->vanishs[i]);
        ShowGoal(*normaItems[i], goals->vanishs[i]);
    }
    ShowCaption(Localize("ui.ChapterMapUI_Norma"));
    // Ends the retries in OnFrame.
    reserveLevelId.reset();
}

void NormaInject::OnFrame() {
    if (reserveLevelId) LevelDataInject(*reserveLevelId, backSurface);
}

void NormaInject::Reserve(int levelId) {
    // The retries come through here in each frame, so the hiding below is done just once per
    // reservation.
    if (reserveLevelId) return;
    reserveLevelId = levelId;
    for (const auto& item : normaItems) item->object().SetActive(false);
    ShowCaption("");
}

void NormaInject::ShowCaption(std::string caption) {
    if (normaTextLTI) {
        normaTextLTI->text(std::move(caption));
    } else if (normaText) {
        normaText->text = std::move(caption);
    }
}

}  // namespace hx
