/*
 * Leads a touch on a skill button from the status window to a decided or cancelled skill.
 * UnitTouchInit opens the window and either starts the skill or goes to UnitTouchDecideWait, which
 * polls the flags set by the window's buttons. BeginSkillTouch locks the skill, and UnitTouch runs
 * Proc until it reports Decided or the touch is cancelled. Throughout, sInfo names the button on
 * which the touch began, while dInfo holds the current touch.
 */
#include "board/block_ctrl.h"
#include "board/unit_ctrl.h"
#include "engine/prelude.h"
#include "flow/screens/hud_canvas.h"
#include "framework/debug.h"
#include "framework/sound.h"
#include "framework/touch.h"
#include "skills/skill.h"
#include "stage/stage_manager.h"
#include "stage/status_manager.h"

namespace hx {

Ref<Skill> StageManager::TouchedSkill() const { return HUDCanvas::Instance()->GetSkill(sInfo.skillOnHud); }

Routine StageManager::UnitTouchInit() {
    // Cleared before the window opens, or an old press would decide or cancel the new touch.
    isSkillDecide = isSkillCancel = false;
    const auto skill = TouchedSkill();
    const bool available = skill->PrepareNecessary(HUDCanvas::Instance()->IsSkillAvailable(skill), nullptr);
    const bool needDecide = skill->skillData->hasNeedDecideSkill;
    const auto button = [this](bool& flag, Sound sound) {
        // The flag is a member of the stage, so the callback writes it only while the Ref still
        // holds the stage.
        return [stage = Ref<StageManager>(this), &flag, sound] {
            if (stage) flag = true;
            PlayOneShot(sound);
        };
    };
    StatusManager::Instance()->OpenUnitStatus(skill, available, needDecide, button(isSkillDecide, Sound::決定音),
                                              button(isSkillCancel, Sound::キャンセル音));
    PlayOneShot(Sound::ウィンドウオープン音);
    if (skill->isAvailable()) skill->Preview();

    if (available && !needDecide) {
        BeginSkillTouch(*skill);
    } else {
        phase(Phase::UnitTouchDecideWait);
    }
    co_return;
}

Routine StageManager::UnitTouchDecideWait() {
    const auto skill = TouchedSkill();
    // Letting go on the board cancels just the skills that need a decision; the others wait for an
    // explicit cancel.
    const bool isReleasedOnBoard = touchStatus.isFree && touchStatus.inField;
    // Availability is asked again, since it was first read when the window opened.
    if (isSkillDecide && HUDCanvas::Instance()->IsSkillAvailable(skill)) {
        StatusManager::Instance()->DisableUnitStatusDecideButton();
        BeginSkillTouch(*skill);
    } else if (IsSkillTouchCancelled() || (skill->skillData->hasNeedDecideSkill && isReleasedOnBoard)) {
        // This touch has not locked the skill yet, unlike in UnitTouch, so no unlock is needed.
        CancelSkillTouch(*skill);
        Qento::Debug::Log("UnitTouchWait: Free, {0}", Qento::Touch::Event());
    }
    co_return;
}

Routine StageManager::UnitTouch() {
    const auto skill = TouchedSkill();
    const Skill::Result result = skill->Proc();
    const bool isTrace = skill->skillData->hasTraceSkill;
    const bool isTraceLine = isTrace && !isTraceBlockBySG;
    UpdateBlockView(isTrace, isTraceLine);
    Qento::Debug::Dlog("UnitTouch:T{0}TL{1}", isTrace, isTraceLine);

    if (result == Skill::Result::Cancel || IsSkillTouchCancelled()) {
        skill->UnlockSkill();
        CancelSkillTouch(*skill);
        TraceCancel();
    } else if (result == Skill::Result::Decided) {
        skill->DecideSkill(false);
        DecidedSkills.push_back(skill);
        HUDCanvas::Instance()->DecSkill(skill);
        HUDCanvas::Instance()->CloseBoosterWindow();
        waitForBlockFix = true;
        isBlockMoving = true;
        phase(Phase::MakeEffect);
        co_yield Phase::MakeEffect;
    }
}

void StageManager::BeginSkillTouch(Skill& skill) {
    // A skill that marks no blocks would otherwise show the marks of the last move.
    for (const auto& block : BLOCKS) block->dist = Block::distFar;
    skill.LockSkill();
    skill.Begin();
    phase(Phase::UnitTouch);
}

// By the cancel button, or by another click on a skill button.
bool StageManager::IsSkillTouchCancelled() const { return isSkillCancel || (touchStatus.isFree && dInfo.skillOnHud); }

void StageManager::CancelSkillTouch(Skill& skill) {
    if (sInfo.unit) sInfo.unit->CloseEyes();
    // Matches the test made before Preview in UnitTouchInit.
    if (skill.isAvailable()) skill.CancelPreview();
    waitForBlockFix = true;
    phase(Phase::Idle);
}

}  // namespace hx
