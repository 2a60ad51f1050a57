/*
 * Runs the mode skill, which stays in force for a number of moves, and marks the groups that could
 * start one. EnterModeSkill sets the last step of the mode, the IsActivated queries compare it
 * with the current step, and CheckModeSkillFinish ends the mode and hands back its skill. The
 * canvas stands for a mode that has not been closed yet. The stand-by markers live apart from
 * this, renewed by MarkSkillStandBy and cleared by the frame update once blocks move.
 */
#include "board/block_cluster.h"
#include "board/block_ctrl.h"
#include "data/game_env.h"
#include "data/level_design_manager.h"
#include "engine/prelude.h"
#include "flow/screens/mode_skill_canvas.h"
#include "framework/audio_manager.h"
#include "framework/common_effects.h"
#include "framework/sound.h"
#include "skills/skill.h"
#include "stage/deck_manager.h"
#include "stage/stage_manager.h"
#include "stage/status_manager.h"

namespace hx {
namespace {

constexpr int framesBeforeReachSound = 2;

int Steps() { return StatusManager::Instance()->GetSteps(); }

}  // namespace

bool StageManager::IsModeSkillColor(Block::Color color) const {
    const auto env = GameEnv::Instance();
    // Red passes whenever mode skills are on at all, so asking for Red also answers whether any
    // colour can pass.
    return env->isMegamiUnitSkill && !LevelDesignManager::Instance()->GetLevelNoFeverSkill(levelId) &&
           (color == Block::Color::Red || env->isAllSkills);
}

// A second start of the same colour lengthens the mode; another colour replaces it.
void StageManager::EnterModeSkill(Ref<Skill> skill) {
    // Has to be read before activatedModeSkill is overwritten. A replaced skill is kept in
    // finishedModeSkill.
    const bool isRunning = IsActivatedModeSkill();
    const bool isExtension = isRunning && activatedModeSkill->color() == skill->color();
    if (!isExtension) finishedModeSkill = isRunning ? activatedModeSkill : nullptr;
    activatedModeSkill = skill;
    // The current move counts as the first: a start at step 10 with 3 turns gives 9 + 3 = 12, so
    // the mode covers steps 10, 11 and 12. An extension by 3 more moves the end to 15, whatever
    // the current step.
    modeSkillFinishStep = (isExtension ? modeSkillFinishStep : Steps() - 1) + skill->スキルターン数();
    Log::Info("EnterModeSkill : start {0}, finish {1}", Steps(), modeSkillFinishStep);

    AudioManager::Instance()->ChangeBGM_Megami();
    AudioManager::Instance()->PlayBGM();
    PlayOneShot(Sound::スキル発動音);
    PlayOneShotVoice(Sound::スキル発動音声);
    if (!modeSkillCanvas) modeSkillCanvas = Spawn<ModeSkillCanvas>(modeSkillTemplate);
    // The countdown is 0 in the last move, so 1 is added to show the full number of turns, 3 in
    // the example above.
    modeSkillCanvas->StartWithArg({}, GetModeSkillFinishCountdown() + 1, 0, "", false, {}, {});

    ++同一プレイ内スキル使用回数;
    StatusManager::Instance()->IncUnitSkillCount(skill->unitData->guid);
}

Ref<Skill> StageManager::CheckModeSkillFinish(bool force) {
    finishedModeSkill = nullptr;
    if (!modeSkillCanvas) return nullptr;
    // The order guards the access: the skill may have gone with its unit, and only then is it left
    // unread. A skill bound to a unit also ends when that unit is gone.
    const bool hasLostUnit =
        !activatedModeSkill || (activatedModeSkill->skillData->ユニット別 && !activatedModeSkill->targetUnit);
    // With an end at step 12, a check at step 12 already closes the mode, though
    // IsActivatedModeSkill is true on that step until then.
    if (!force && !hasLostUnit && Steps() < modeSkillFinishStep) return nullptr;

    std::exchange(modeSkillCanvas, nullptr)->Disappear();
    Log::Info("CheckModeSkill : finish {0}, now? {1}", modeSkillFinishStep, Steps());
    // Puts the end behind the current step, so that the countdown reads -1 after a forced end too.
    modeSkillFinishStep = Steps() - 1;
    AudioManager::Instance()->ChangeBGM_Game();
    // This can be null when the skill is already gone, so a null result does not prove that the
    // mode goes on.
    return std::exchange(activatedModeSkill, nullptr);
}

bool StageManager::IsActivatedModeSkill() const { return activatedModeSkill && modeSkillFinishStep >= Steps(); }

bool StageManager::IsActivatedModeSkill_手数を消費しない() const {
    return IsActivatedModeSkill() && activatedModeSkill->手数を消費しない();
}

bool StageManager::IsActivatedModeSkill_自カラーのピースを補充しない() const {
    return IsActivatedModeSkill() && activatedModeSkill->自カラーのピースを補充しない();
}

bool StageManager::IsActivatedModeSkill_マッチを起こさない() const {
    return IsActivatedModeSkill() && activatedModeSkill->マッチを起こさない();
}

std::optional<float> StageManager::GetActivatedModeSkillParam_スコアボーナス倍率() const {
    // A factor of 0 stands for no bonus and is reported as no value, so that callers do not
    // multiply by it.
    if (!IsActivatedModeSkill() || activatedModeSkill->スコアボーナス倍率() == 0) return std::nullopt;
    return activatedModeSkill->スコアボーナス倍率();
}

UnitDataPtr StageManager::GetActivatedModeSkillUnitData() const {
    // Unlike the queries above, this ignores the step and answers for as long as the skill is
    // held.
    return activatedModeSkill ? activatedModeSkill->unitData : nullptr;
}

int StageManager::GetModeSkillFinishCountdown() const { return modeSkillFinishStep - Steps(); }

// Needs a standing canvas, as does UpdateModeSkillUI: call them only between EnterModeSkill and
// the end of the mode.
Ref<OneShotAnimator> StageManager::GetModeSkillAnime() const { return modeSkillCanvas->GetOneShotAnimator(); }

void StageManager::UpdateModeSkillUI() { modeSkillCanvas->ChangeSkillTurn(GetModeSkillFinishCountdown(), -1); }

// Readies a skill that fires without a touch.
void StageManager::ArmSkill(Skill& skill) {
    skill.PrepareNecessary(true, skill.targetUnit);
    skill.Preview();
    skill.LockSkill();
    skill.Begin();
}

void StageManager::QueueEndEffect(Ref<Skill> skill) {
    ArmSkill(*skill);
    // Proc runs once here, with no later frame to decide in, so a skill that is not decided at
    // once is dropped from the queue.
    if (skill->Proc() != Skill::Result::Decided) return;
    skill->DecideSkill(false);
    AddMakeEndEffectSkillTask(skill);
}

// Marks the groups that are large enough to summon a unit which starts a mode skill.
void StageManager::MarkSkillStandBy() {
    // The editor hides the colours of random blocks, so their groups mean nothing there.
    if (IsEditing()) return;
    if (isLumivexModeNow || !IsModeSkillColor(Block::Color::Red)) return;
    // With a cost difference of 3 and a unit cost of 4, a group of 7 is marked and one of 6 is
    // not.
    const int threshold = DeckManager::Instance()->GetLeaderCostDiffMax() + GameEnv::Instance()->numUniUnitCost;
    // Takes the markers off groups that have since changed, and lets the sound play anew.
    ClearSkillStandBy();
    for (const auto& cluster : blockClusters) {
        if (cluster->count() < threshold || !IsModeSkillColor(cluster->color())) continue;
        for (const auto& block : cluster->members) CreateSkillStandBy(block->mx, block->my, true);
    }
}

void StageManager::CreateSkillStandBy(int x, int y, bool active) {
    // Markers are kept per cell and switched on and off, so a cell spawns its object just once.
    Ref<Object>& marker = ssbDic[{x, y}];
    if (!marker && active) {
        marker = Spawn(commonEffects->SkillStandByObjTemplate, &object());
        marker->position = Block::m2r(x, y);
    }
    if (marker) marker->SetActive(active);
    if (!active) return;
    isSkillStandbyOn = true;
    // 0 means no marker, a positive value is the frame of the first marker, and -1 says that the
    // sound has played. Later markers of the same round do not push the sound back.
    if (skillStandByStartFrame == 0) skillStandByStartFrame = Time::Frame();
}

void StageManager::ClearSkillStandBy() {
    for (const auto& [cell, marker] : ssbDic) CreateSkillStandBy(cell.x, cell.y, false);
    isSkillStandbyOn = false;
    skillStandByStartFrame = 0;
}

void StageManager::UpdateSkillStandBy() {
    if (isBlockMoving) {
        // Markers set while blocks still move are wiped by the next update, before their sound.
        if (isSkillStandbyOn) ClearSkillStandBy();
    } else if (skillStandByStartFrame > 0 && Time::Frame() - skillStandByStartFrame > framesBeforeReachSound) {
        PlayOneShot(Sound::スキルリーチ音);
        skillStandByStartFrame = -1;
    }
}

}  // namespace hx
