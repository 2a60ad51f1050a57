/*
 * Drives the phases of a stage: start-up ties each phase to its coroutine, and each frame runs the
 * current one and then the skill stand-by markers. The flow's Transit requests and the routines
 * change phase by writing currentPhase through phase(), and updateState acts on it. While the
 * stage waits for a move, Idle either asks for a shuffle of a board without a playable group or
 * counts towards a hint.
 */
#include "stage/stage_manager.h"

#include "board/block_cluster.h"
#include "board/block_ctrl.h"
#include "data/game_env.h"
#include "data/level_design_manager.h"
#include "data/master_manager.h"
#include "engine/prelude.h"
#include "framework/debug.h"
#include "framework/sound.h"
#include "stage/status_manager.h"

namespace hx {
namespace {

constexpr float hintAfterSeconds = 5;

}  // namespace

void StageManager::OnCreate() { Register(); }

void StageManager::OnStart() {
    // The loop below registers states from this table alone, so a new phase in the enum also needs
    // a row here.
    static constexpr std::pair<Phase, Routine (StageManager::*)()> routines[] = {
        {Phase::None, &StageManager::None},
        {Phase::PrepareField, &StageManager::PrepareField},
        {Phase::CreateField, &StageManager::CreateField},
        {Phase::Idle, &StageManager::Idle},
        {Phase::IdleShuffleReserve, &StageManager::IdleShuffleReserve},
        {Phase::MakeEffect, &StageManager::MakeEffect},
        {Phase::BlockKillWait, &StageManager::BlockKillWait},
        {Phase::PseudoPhysicsSupplyDrop, &StageManager::PseudoPhysicsSupplyDrop},
        {Phase::PseudoPhysicsSupplyDropWait, &StageManager::PseudoPhysicsSupplyDropWait},
        {Phase::BlockChainCheck, &StageManager::BlockChainCheck},
        {Phase::BlockTouch, &StageManager::BlockTouch},
        {Phase::BlockTouchCheck, &StageManager::BlockTouchCheck},
        {Phase::UnitTouchInit, &StageManager::UnitTouchInit},
        {Phase::UnitTouchDecideWait, &StageManager::UnitTouchDecideWait},
        {Phase::UnitTouch, &StageManager::UnitTouch},
        {Phase::ShuffleBlocks, &StageManager::ShuffleBlocks},
        {Phase::Lumivex, &StageManager::Lumivex},
    };
    initState([this] {
        for (const auto& [state, routine] : routines) addState(state, routine);
        phase(Phase::None);
    });
}

void StageManager::OnFrame() {
    updateState(currentPhase);
    // Comes after the phase, so that the markers react to the isBlockMoving which this frame's
    // routine has left.
    UpdateSkillStandBy();
    if (FIELD_DATA.empty() || !Qento::Debug::IsPrinting()) return;
    const auto levels = LevelDesignManager::Instance();
    Qento::Debug::Dlog("STAGE:name={0}:desc={1}:num={2}", levels->GetLevelName(levelId),
                       levels->GetLevelDescription(levelId), levels->GetLevelNumber(levelId));
}

void StageManager::phase(Phase next) {
    currentPhase = next;
    Log::Info("SetPhase:{0}", next);
}

bool StageManager::IsEditing() { return GameEnv::Instance()->IsEditing(); }

void StageManager::TransitPrepareField() { phase(Phase::PrepareField); }

void StageManager::TransitCreateField() {
    StatusManager::Instance()->DebugEditUIView(IsEditing());
    phase(Phase::CreateField);
}

void StageManager::TransitNone() {
    // Ignored outside Idle, so a request that comes during a move does not cut the move short.
    if (currentPhase == Phase::Idle) phase(Phase::None);
}

void StageManager::TransitResume() {
    if (currentPhase == Phase::None || currentPhase == Phase::IdleShuffleReserve) phase(Phase::Idle);
}

// Reading clears the flag, so one finished touch answers true to a single call.
bool StageManager::WaitForBlockFix() { return std::exchange(waitForBlockFix, false); }

Routine StageManager::None() { co_return; }

Routine StageManager::Idle() {
    const Clusters playable = GetPlayableClusters();
    // The early return skips the reset further down, so a shuffle that again leaves no playable
    // group does not clear the count.
    if (playable.empty() && !IsEditing()) {
        Log::Info("{0}:ForceShuffle!", Time::Frame());
        MasterManager::Instance()->TrgShuffle();
        phase(Phase::IdleShuffleReserve);
        co_return;
    }
    // The flow reads its verdict once a shuffle and its banner have both ended, and again before it shows the result,
    // while this runs every frame: a count that has reached its limit stays, so that the stage is lost all the same.
    const auto status = StatusManager::Instance();
    if (!status->IsFailureCauseShuffle()) status->ResetContinuousShuffleCount();
    // The timer counts up from -1, so a hint needs a little more than six seconds: -1 + 6 = 5 is
    // not yet over the limit. Moving blocks stop the clock without setting it back.
    if (!isBlockMoving) idleTimer += Time::Delta();
    if (idleTimer > hintAfterSeconds && !playable.empty()) HintOneOf(playable);
}

// The choice uses the dice for looks, so that the time a player takes does not change the game.
void StageManager::HintOneOf(const Clusters& groups) {
    // Without this the hint would repeat on the next frame. Idle has already made sure that there
    // is a group to pick from.
    idleTimer = -1;
    for (const auto& block : Random::Looks().AnyOf(groups)->members) block->SetClusterNotice();
    PlayOneShot(Sound::ヒント音);
}

}  // namespace hx
