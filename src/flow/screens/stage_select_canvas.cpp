/*
 * Lists the levels and turns a click into a result that can be polled. Restart clears the result
 * and goes back to Init; the next frame moves on to Select, and a choice moves to Idle. The
 * entries are built in the first such frame and survive later restarts, with the texts they were
 * given then.
 */
#include "flow/screens/stage_select_canvas.h"

#include "data/game_env.h"
#include "data/level_design_manager.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/sound.h"

namespace hx {

void StageSelectButtonCtrl::InitComponent() {
    lvlMan = LevelDesignManager::Instance();
    nameCompo = Node(object()).Find("Name");
    descCompo = Node(object()).Find("Desc");
}

void StageSelectButtonCtrl::Create(int levelId) {
    // Create may be called right after the spawn, before OnStart has run, so it looks up whatever
    // is still missing.
    if (!lvlMan || !nameCompo || !descCompo) InitComponent();
    // A modified level gets an asterisk before its name.
    nameCompo->text = Format("{0}{1}", lvlMan->isLevelModified(levelId) ? "*" : "", lvlMan->GetLevelName(levelId));
    descCompo->text = lvlMan->GetLevelDescription(levelId);
}

void StageSelectCanvas::Restart() {
    ssphase = StageSelectPhase::Init;
    result.reset();
}

void StageSelectCanvas::OnFrame() {
    if (ssphase != StageSelectPhase::Init) return;
    // The exchange gives back the old flag, so only the first pass fills the list and a restart
    // adds no second set of entries.
    if (!std::exchange(isSsInit, true)) FillList();
    ssphase = StageSelectPhase::Select;
}

void StageSelectCanvas::FillList() {
    const Node content = Node(object()).Find("Scroll View/Viewport/Content");
    for (const int levelId : LevelDesignManager::Instance()->GetLevelIds(false, "")) {
        const Node entry = Spawn(stageSelectButtonTemplate, &*content);
        entry.Get<StageSelectButtonCtrl>().Create(levelId);
        entry.Get<Button>().onClick.Listen(*this, [this, levelId] { SelectLevel(levelId); });
    }
    content.Find("Cancel").Get<Button>().onClick.Listen(*this, [this] {
        PlayOneShot(Sound::キャンセル音);
        Choose(StageSelectResult::Canceled);
    });
}

void StageSelectCanvas::SelectLevel(int levelId) {
    // The level is set before the result, so whoever sees StageSelected already finds the new
    // level in place.
    GameEnv::Instance()->SetLevelId(levelId, false);
    PlayOneShot(Sound::決定音);
    Log::Info("{0}:{1}", levelId, LevelDesignManager::Instance()->GetLevelName(levelId));
    Choose(StageSelectResult::StageSelected);
}

void StageSelectCanvas::Choose(StageSelectResult choice) {
    result = choice;
    ssphase = StageSelectPhase::Idle;
}

}  // namespace hx
