/*
 * Fills one surface of the stage preview for a level and answers its buttons. LevelDataInject is
 * the way in: it stores the level, notes whether the player can play, and then sets up the buttons
 * and the deck icons. From then on OnFrame watches for a change in that and swaps the play button
 * with the recover button. The player's choice goes to the parent canvas, which acts on it.
 */
#include "flow/screens/stage_preview_window.h"

#include "data/game_env.h"
#include "data/level_design_manager.h"
#include "data/player_data_manager.h"
#include "data/unit_master.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "flow/screens/chapter_map_ui_canvas.h"
#include "framework/collections.h"
#include "framework/image_manager.h"
#include "framework/sound.h"
#include "stage/deck_manager.h"

namespace hx {
namespace {

// A unit that the player has not chosen stays a surprise.
Picture DeckIcon(const UnitMaster& unit) {
    const auto equipped = PlayerDataManager::Instance()->GetEquipUnitGuids();
    const bool isEquipped = Contains(equipped, unit.guid);
    return isEquipped ? ImageManager::GetNormaSprite(unit.picture) : ImageManager::Instance()->randomUnitIcon;
}

}  // namespace

void StagePreviewWindow::LevelDataInject(int shownLevelId, bool onBack) {
    // A call meant for the other surface leaves this one as it is.
    if (onBack != backSurface) return;
    levelId = shownLevelId;
    isRecover = !PlayerDataManager::Instance()->IsPlayable();
    ChangePlayButton();
    BindButtons();
    DeckDataRefresh();
}

void StagePreviewWindow::BindButtons() {
    const auto bindOnce = [this](Ref<Button> button, void (StagePreviewWindow::*action)()) {
        // Each injection makes the button usable again. A click disables it before the action
        // runs, so a second click cannot repeat the action.
        button->interactable = true;
        button->onClick.Replace(*this, [this, button, action] {
            button->interactable = false;
            (this->*action)();
        });
    };
    bindOnce(decide, &StagePreviewWindow::Decide);
    bindOnce(retry, &StagePreviewWindow::Decide);
    bindOnce(back, &StagePreviewWindow::Back);
    // This button only plays a voice, so it stays usable and may be pressed again.
    recover->onClick.Replace(*this, [] { PlayOneShotVoice(Sound::ライフがなくなった音声); });
    unitChange->interactable = true;
    unitChange->onClick.Replace(*this, [this] { parent->SetupCharacterSelectWindow(); });
}

void StagePreviewWindow::DeckDataRefresh() {
    // The level is 0 until the first injection, and a refresh before that has nothing to show.
    if (levelId <= 0) return;
    const auto rates = LevelDesignManager::Instance()->GetLevelColorRateArray(levelId);
    const auto deck = DeckManager::Instance();
    // A deck already dealt for this level is kept, so repeated refreshes show the same units.
    if (deck->lastInitedLevelId() != levelId) deck->InitDeck(rates, levelId);

    // The deck deals its units to the colours in play only, so a colour without weight uses none up.
    const auto masters = deck->GetDeckUnitMasters();
    // Counts the units handed out, apart from the colour index. With rates 2, 0, 1 and two units,
    // the first image gets unit 0, the second is hidden and the third gets unit 1. Colours left
    // over when the units run out are hidden as well.
    size_t dealt = 0;
    for (size_t color = 0; color < deckUnits.size(); ++color) {
        const bool isInPlay = color < rates.size() && rates[color] > 0 && dealt < masters.size();
        deckUnits[color]->object().SetActive(isInPlay);
        if (isInPlay) deckUnits[color]->sprite = DeckIcon(*masters[dealt++]);
    }
}

void StagePreviewWindow::OnFrame() {
    // isRecover holds the opposite of IsPlayable, so the two differ while nothing has changed.
    // When the last heart goes, both are false, and the flag flips to true.
    if (isRecover != PlayerDataManager::Instance()->IsPlayable()) return;
    isRecover = !isRecover;
    ChangePlayButton();
}

void StagePreviewWindow::ChangePlayButton() {
    retry->object().SetActive(false);
    decide->object().SetActive(!isRecover);
    recover->object().SetActive(isRecover);
}

void StagePreviewWindow::Decide() {
    PlayOneShot(Sound::決定音);
    parent->SetResult(ChapterMapUICanvas::ChapterMapUIResult::GoStage);
    GameEnv::Instance()->isRetry = false;
}

void StagePreviewWindow::Back() {
    PlayOneShot(Sound::キャンセル音);
    parent->SetupStagePreviewWindow(0);
    GameEnv::Instance()->isRetry = false;
}

}  // namespace hx
