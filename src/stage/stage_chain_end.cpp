/*
 * Decides, after a link of the chain has played out, whether the chain goes on or the stage
 * returns to idle. BlockChainCheck stocks achievements and score, may let one spreading mech grow,
 * and recounts the goals that growth can change. It then counts the pieces that still have to go
 * off, and either returns to Phase::MakeEffect or closes the move through EndChain.
 */
#include <algorithm>

#include "board/block_ctrl.h"
#include "board/mech_ctrl.h"
#include "board/mech_db.h"
#include "data/achievement_manager.h"
#include "data/game_env.h"
#include "data/level_design_manager.h"
#include "data/master_manager.h"
#include "engine/prelude.h"
#include "framework/collections.h"
#include "framework/sound.h"
#include "stage/stage_manager.h"
#include "stage/status_manager.h"

namespace hx {
namespace {

constexpr float growthSeconds = 0.5f;

bool IsSpreader(const Ref<BlockCtrl>& block) { return block->IsAttachMechCanIncrease(); }

}  // namespace

Routine StageManager::BlockChainCheck() {
    const auto status = StatusManager::Instance();
    // With isGoodWordEachTime set, MakeEffect shows the good word itself, link by link.
    if (!GameEnv::Instance()->isGoodWordEachTime) status->CreateEffectGoodWord({});
    StockAchievements();
    status->FlushStockScore(Block::m2r(lastCreateUnitPos));

    if (!CanGrowthZombieThisStep() && !isShuffleBlocks && GrowSpreadingMech()) co_yield growthSeconds;
    isShuffleBlocks = false;
    RecountSpreadingGoals();

    // CheckMatchUnit runs before the kill count is read, so whatever it sets off when the mode
    // ends is still played in this chain.
    const bool wasInMode = bool(modeSkillCanvas);
    CheckModeSkillFinish(false);
    if (wasInMode && !modeSkillCanvas) CheckMatchUnit(false);
    if (GetKilledBlockNum() > 0) {
        phase(Phase::MakeEffect);
    } else {
        EndChain();
    }
}

void StageManager::EndChain() {
    isBlockMoving = false;
    // A hit in the last settle may have killed nothing, and must not shield its block from the next move.
    ReleaseHolds();
    UpdateBlockClusterInfo();
    UpdateHierarchy();
    phase(Phase::Idle);
}

void StageManager::StockAchievements() {
    if (LevelDesignManager::Instance()->GetLevelSkipStageResult(GameEnv::Instance()->numLevelId)) return;
    const auto status = StatusManager::Instance();
    const auto achievements = AchievementManager::Instance();
    achievements->StockRequire(Require(Require::Type::累計ルミ回数, {}), status->GetLumiCount());
    achievements->StockRequire(Require(Require::Type::同一プレイ内最大コンボ数, {}), status->GetCombo());
    achievements->StockRequire(Require(Require::Type::同一プレイ内スキル使用回数, {}), 同一プレイ内スキル使用回数);
}

bool StageManager::GrowSpreadingMech() {
    Blocks candidates;
    for (const auto& spreader : BLOCKS) {
        if (!IsSpreader(spreader)) continue;
        for (const auto& block : SearchAroundBlocks(spreader)) {
            const bool isFree = !IsSpreader(block) && !block->IsAttachSomeAntiIncrease();
            // A block beside two spreaders is listed once, so its odds are no higher than those of
            // a block beside one.
            if (isFree && !Contains(candidates, block)) candidates.push_back(block);
        }
    }
    if (candidates.empty()) return false;

    RandomUtil::Shuffle(candidates);
    const auto block = candidates.front();
    const Blocks around = SearchAroundBlocks(block);
    // The block became a candidate as a spreader's neighbour, so this search finds at least one
    // and can be dereferenced. The first one found decides the type.
    const MechType type = (*std::ranges::find_if(around, IsSpreader))->GetAttachMechsIncrease().front()->type();
    const auto mech = CreateMech(MasterManager::Instance()->mechDb->GetMechDataFromType(type));
    mech->InitFieldMech(block->mx, block->my, Block::InterType::Instant);
    block->AddAttachMech(mech);
    PlayOneShot(Sound::オオカミ増殖音);
    return true;
}

void StageManager::NoGrowthZombieThisStep() { lastZombieDeadStep = StatusManager::Instance()->GetSteps(); }

// True withholds growth: BlockChainCheck lets mechs spread only when the marked step is not the
// current one.
bool StageManager::CanGrowthZombieThisStep() const {
    return lastZombieDeadStep == StatusManager::Instance()->GetSteps();
}

}  // namespace hx
