/*
 * Looks up a level's number and writes it to whichever displays are set; Restart asks for the
 * front surface, so a back-surface component waits until a level is injected for it.
 */
#include "flow/screens/level_number_inject.h"

#include "data/game_env.h"
#include "data/level_design_manager.h"
#include "engine/ui/label.h"
#include "framework/number.h"

namespace hx {

void LevelNumberInject::Restart() { LevelDataInject(GameEnv::Instance()->numLevelId, false); }

void LevelNumberInject::LevelDataInject(int levelId, bool onBack) {
    if (onBack != backSurface) return;
    const int number = LevelDesignManager::Instance()->GetLevelNumber(levelId);
    if (levelNumber) levelNumber->SetValue(number);
    if (levelNumberText) levelNumberText->text = std::to_string(number);
}

}  // namespace hx
