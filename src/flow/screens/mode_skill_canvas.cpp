/*
 * Presents a skill's unit with an animation and then drives the gauge of its turns. StartWithArg
 * sets the pictures, restarts the animator and starts a routine that waits for two animation
 * events in turn: the first puts the unit's picture on the gauge, the second fills in the turns
 * held in yoyakuTurn. Later updates go through ChangeSkillTurn.
 */
#include "flow/screens/mode_skill_canvas.h"

#include "data/unit_data.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "framework/image_manager.h"
#include "framework/one_shot_animator.h"
#include "stage/stage_manager.h"

namespace hx {

bool ModeSkillCanvas::StartWithArg(Action, int num, double, const std::string&, bool, Vec2, Vec2) {
    Log::Info("ModeSkillCanvas StartWithArg");
    sprs = ImageManager::GetNormaSprites(StageManager::Instance()->GetActivatedModeSkillUnitData()->picture);
    imgUnit->sprite = UnitPicture(1);
    osa = object().Get<OneShotAnimator>();
    osa->AnimeRestart(TrgRestart);
    yoyakuTurn = num;
    gaugeChangeRoutine.Stop();
    gaugeChangeRoutine = StartRoutine(WaitForGauge());
    return true;
}

Routine ModeSkillCanvas::WaitForGauge() {
    while (!osa->CheckEventTrigger(ユニット差し替えイベント)) co_yield nextFrame;
    imgTurnUnit->sprite = UnitPicture(0);
    while (!osa->CheckEventTrigger(ターンゲージ差し替えイベント)) co_yield nextFrame;
    ChangeSkillTurn(yoyakuTurn, yoyakuTurn);
}

void ModeSkillCanvas::ChangeSkillTurn(int now, int max) {
    if (max > 0) {
        maxTurn = max;
    } else if (gaugeChangeRoutine) {
        // An update without a total that arrives during the wait takes over the routine's work.
        // With yoyakuTurn 5, a call with (4, 0) sets maxTurn to 5 and moves the gauge to 0.8.
        gaugeChangeRoutine.Stop();
        imgTurnUnit->sprite = UnitPicture(0);
        maxTurn = yoyakuTurn;
    }
    nowTurn = now;
    gaugeTwn.Kill(true);
    gaugeTwn = TweenTo(*turnGauge, turnGauge->fillAmount, float(now) / float(std::max(maxTurn, 1)), gaugeDuration);
    ShowPartitions();
}

void ModeSkillCanvas::ShowPartitions() {
    while (int(partitions->children().size()) < maxTurn) Spawn(partitionCopy, partitions.Get());
    for (int i = 0; Object * mark : partitions->children()) {
        // Surplus marks are hidden, not destroyed, so a larger total can use them again. For
        // maxTurn 4 the marks stand at 0, 90, 180 and 270.
        mark->SetActive(i < maxTurn);
        if (i < maxTurn) mark->rotation = float(i) * 360 / float(maxTurn);
        ++i;
    }
}

void ModeSkillCanvas::Disappear() {
    if (gaugeTwn) {
        gaugeTwn.OnComplete([this] { object().Destroy(); });
    } else {
        object().Destroy();
    }
}

}  // namespace hx
