/*
 * Picks the word that goes with the chosen level's number and keeps a label showing it by watching
 * the level's id.
 */
#include "content/stage_word.h"

#include "content/ui/ui.h"
#include "data/game_env.h"
#include "data/level_data.h"
#include "data/level_design_manager.h"
#include "data/localized_text.h"

namespace hx::ui {

std::string StageWord() {
    // An id without level data gives null here, which falls through to the stage word.
    const auto* level = LevelDesignManager::Instance()->GetLevelData(GameEnv::Instance()->numLevelId);
    return Localize(level && level->levelGroup == LevelData::GroupTutorial ? "ui.Preview_Lesson" : "ui.Preview_Stage");
}

Node StageWordLabel(Node parent, const TextStyle& style) {
    const Node word = Aligned(Text(parent, "", style), Anchor::right).Named("Stage");
    word->Observe([] { return GameEnv::Instance()->numLevelId; },
                  [word](int) { word.Get<hx::Label>().text = StageWord(); });
    return word;
}

}  // namespace hx::ui
