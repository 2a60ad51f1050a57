/*
 * Copies the stage score and the bonus score from the status manager into their number displays; a
 * later change shows only after another Restart.
 */
#include "flow/screens/score_inject.h"

#include "engine/core/log.h"
#include "framework/number.h"
#include "stage/status_manager.h"

namespace hx {

void ScoreInject::Restart() { scoreNumber->SetValue(StatusManager::Instance()->numScore); }

void BonusScoreInject::Restart() {
    const int score = StatusManager::Instance()->numBonusScore;
    scoreNumber->SetValue(score);
    Log::Info("BonusScoreInject:{0}", score);
}

}  // namespace hx
