/*
 * Takes a star level from the save or from the last stage played, and shows it. Restart injects
 * the current level for the front only, so a back surface waits for a LevelDataInject call of its
 * own.
 */
#include "flow/screens/star_inject.h"

#include "data/game_env.h"
#include "data/player_data_manager.h"
#include "engine/anim/animator.h"
#include "flow/puzzle_main.h"

namespace hx {

void StarInject::Restart() { LevelDataInject(GameEnv::Instance()->numLevelId, false); }

void StarInject::LevelDataInject(int levelId, bool onBack) {
    if (onBack != backSurface) return;
    starLevel = UseSaveData ? PlayerDataManager::Instance()->GetClearInfoByLevelId(levelId)->starLevel
                            : PuzzleMain::Instance()->LastStarLevel();
    // With an animator the three objects are left untouched. Clearing playDone makes OnFrame send
    // the value again once the animator runs.
    if (starAnimator) {
        starAnimator->SetInteger("Rating", starLevel);
        playDone = false;
        return;
    }
    // A level of 0 hides all three.
    rating1->SetActive(starLevel == 1);
    rating2->SetActive(starLevel == 2);
    rating3->SetActive(starLevel == 3);
}

// An animator that was hidden when it got its value starts over without it.
void StarInject::OnFrame() {
    if (playDone || !starAnimator || !starAnimator->IsRunning()) return;
    starAnimator->SetInteger("Rating", starLevel);
    playDone = true;
}

}  // namespace hx
