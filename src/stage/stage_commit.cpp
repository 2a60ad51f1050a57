/*
 * Turns a finished trace into a move, or takes it back. BlockTouchCheck asks IsMoveCancelled
 * first; a cancelled trace goes back to Phase::Idle without costing a step. Otherwise CommitMove
 * counts the move, places the summoned unit, hits the traced blocks and clears the input state,
 * after which mode skills are armed and Phase::MakeEffect plays the result.
 */
#include <algorithm>

#include "board/block_ctrl.h"
#include "board/unit_ctrl.h"
#include "data/game_env.h"
#include "data/game_event_data.h"
#include "data/unit_data.h"
#include "engine/prelude.h"
#include "flow/screens/hud_canvas.h"
#include "framework/collections.h"
#include "framework/debug.h"
#include "framework/one_shot_animator.h"
#include "framework/sound.h"
#include "skills/skill.h"
#include "stage/stage_manager.h"
#include "stage/status_manager.h"

namespace hx {
namespace {

constexpr float modeSkillIntroLimit = 2;
constexpr int countdownFrom = 5;

}  // namespace

Routine StageManager::BlockTouchCheck() {
    // Copied before anything else, because IsMoveCancelled judges freeBlock and CommitMove empties
    // dInfo.
    freeBlock = dInfo.block;
    if (IsMoveCancelled()) {
        CancelMove();
        co_return;
    }

    CommitMove();
    if (IsActivatedModeSkill()) {
        const auto anime = GetModeSkillAnime();
        co_yield WaitWithCondition{modeSkillIntroLimit, [anime] { return !anime || anime->isWaitLoop(); }};
        // The skill is tested again because the routine was suspended in between. A missing
        // animation ends the wait through its condition.
        if (activatedModeSkill) ArmSkill(*activatedModeSkill);
    }
    if (IsFinishedModeSkill()) QueueEndEffect(finishedModeSkill);
    phase(Phase::MakeEffect);
}

bool StageManager::IsMoveCancelled() const {
    const auto env = GameEnv::Instance();
    // Tap play and trace play have their own minimum lengths. The test for an empty trace below
    // still matters when that minimum is 0.
    const bool isTooShort = std::ssize(traceBlocks) < (env->isTapBlock ? env->numSGMin : env->numTraceMin);
    if (isTooShort) Qento::Debug::Log(env->isTapBlock ? "cancel count < SGMin" : "cancel count < traceMin");
    if (!freeBlock) Qento::Debug::Log("cancel out of field");
    return isSwipeFarAway || isTooShort || !freeBlock || traceBlocks.empty();
}

void StageManager::CancelMove() {
    TraceCancel();
    isBlockMoving = false;
    if (eInfo.unit) eInfo.unit->CloseEyes();
    CanSummonUnitsClear(nullptr);
    if (const auto chosen = std::exchange(summonUnit, nullptr)) chosen->Vanish();
    isSwipeFarAway = false;
    eInfo = {};
    phase(Phase::Idle);
}

void StageManager::CommitMove() {
    const auto status = StatusManager::Instance();
    // Steps count every committed move, even one that costs no moves because of a mode skill. The
    // growth check at the end of the chain compares steps.
    status->IncSteps();
    if (summonUnit) PlaceSummonUnit();
    if (!IsActivatedModeSkill_手数を消費しない()) {
        status->DecMoves();
        CheckDangerByMoves();
    }
    // The unit must be handed over before the hits, which charge it and pass it to Damage. It is
    // null if nothing was summoned or no cell was free.
    newFieldUnit = std::exchange(summonUnit, nullptr);
    HitTracedBlocks();

    lastCreateUnitPos = dInfo.mPos;
    status->AddBlockScore(int(traceBlocks.size()), Block::m2r(lastCreateUnitPos));
    traceBlocks.clear();
    status->StartStockScore(false);
    eInfo = dInfo = {};
}

// Where traces may cross units, the summon cell can be taken already; the unit then stands earlier on the trace.
void StageManager::PlaceSummonUnit() {
    while (summonIndex >= 0 && traceBlocks[summonIndex]->IsAttachSomeUnify()) --summonIndex;
    // No cell from the summon cell back to the start of the trace is free, so the unit goes and
    // the move carries on without it.
    if (summonIndex < 0) return std::exchange(summonUnit, nullptr)->Vanish();

    const auto& block = traceBlocks[summonIndex];
    summonUnit->InitFieldUnit(block->mx, block->my, Block::InterType::Instant);
    CreateEffectAppear(summonUnit);
    if (IsModeSkillColor(summonUnit->color()) && summonUnit->heart >= GameEnv::Instance()->numSkillHeart) {
        EnterModeSkillOf(*summonUnit);
    }
    StatusManager::Instance()->UpdateGameEvent(GameEventTrigger::Type::ユニットが出来た, 1);
}

void StageManager::EnterModeSkillOf(UnitCtrl& unit) {
    // The leader's skill is used if the setting asks for it, or if the unit's own skill is not
    // marked as belonging to the single unit. A unit without a skill otherwise ends with null and
    // enters no mode.
    const bool isLeaders = GameEnv::Instance()->isUnitHeartSkill ||
                           (unit.skill && unit.skill->skillData && !unit.skill->skillData->ユニット別);
    const auto skill = isLeaders ? HUDCanvas::Instance()->GetLSkill(unit.unitData->className) : unit.skill;
    if (!skill) return;
    Log::Info(isLeaders ? "アイテム欄リーダースキル" : "ユニット別スキル");
    EnterModeSkill(skill);
    StatusManager::Instance()->UpdateGameEvent(GameEventTrigger::Type::ハート３のユニットが出来た, 1);
}

void StageManager::HitTracedBlocks() {
    for (const auto& block : BLOCKS) {
        if (!Contains(traceBlocks, block)) {
            if (!block->IsKilled()) block->TransitMoveFix(false, false);
        } else if (block->IsAttachUnit()) {
            // A traced unit is not damaged; it adds one charge to the new unit instead.
            if (newFieldUnit) newFieldUnit->Charge(1);
            block->TransitMoveFix(false, false);
        } else {
            // Read before the hit, since the damage can remove the mech that spares the
            // neighbours.
            const bool sparesNeighbors = block->IsAttachMechNotCauseDamagePuyo();
            const DamageResult result = block->Damage(1, newFieldUnit);
            StatusManager::Instance()->AddMechDamageScore(result.mechs, false, Block::m2r(block->addr()));
            if (!sparesNeighbors) DamageAroundPuyoBlock(block->mx, block->my, 1);
        }
    }
}

void StageManager::CheckDangerByMoves() {
    const auto hud = HUDCanvas::Instance();
    const int left = StatusManager::Instance()->GetMoves();
    // With 5 moves left the sound index is 4 and the last-count trigger plays; with 4 to 1 left
    // the index falls from 3 to 0 and the next-count trigger plays. At 0, or above 5, the display
    // is reset.
    if (isLumivexModeNow || left < 1 || left > countdownFrom) return hud->PlayMovesAnime(HUDCanvas::movesTrgCountReset);
    PlayOneShot(Sound::カウントダウン音, left - 1);
    hud->PlayMovesAnime(left == countdownFrom ? HUDCanvas::movesTrgLastCount : HUDCanvas::movesTrgCountNext);
}

}  // namespace hx
