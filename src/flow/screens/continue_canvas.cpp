/*
 * Sets up the failure screen with a text for the cause, and sends one button to the extra moves
 * and the other to the loss of a heart. Each button disables itself when clicked, before its
 * transition is asked for.
 */
#include "flow/screens/continue_canvas.h"

#include "data/player_data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "flow/puzzle_main.h"
#include "flow/screens/heart_break.h"
#include "stage/status_manager.h"

namespace hx {

void ContinueCanvas::OnCreate() { ExtraMove->interactable = false; }

void ContinueCanvas::Restart() {
    const bool isShuffleFailure = StatusManager::Instance()->IsFailureCauseShuffle();
    const auto* reason =
        PlayerDataManager::Instance()->GetLocaleTextText(isShuffleFailure ? failureShuffle : failureNormal);
    if (reason && failureText) failureText->text = reason->mainText;
    Retry->onClick.Replace(*this, [this] { GiveUp(); });
    // A failure caused by a shuffle leaves giving up as the one choice.
    ExtraMove->interactable = !isShuffleFailure;
    ExtraMove->onClick.Replace(*this, [this] {
        ExtraMove->interactable = false;
        PuzzleMain::Instance()->TransitExtraMove();
    });
}

void ContinueCanvas::GiveUp() {
    Retry->interactable = false;
    const auto transit = [] { PuzzleMain::Instance()->TransitHeartBreak(); };
    heartBreakAnime ? AfterHeartBreak(*heartBreakAnime, transit) : transit();
}

}  // namespace hx
