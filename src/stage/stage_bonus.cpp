/*
 * Plays the bonus waves that spend the leftover moves. TransitLumivex enters the phase from an
 * idle one; Lumivex then queues the end effect of a finished mode, places units, checks for
 * matches and hands over to MakeEffect. hasWaveActed records whether the wave did anything, and
 * the move count noted in the first wave is the base for scoring in later ones too.
 */
#include <algorithm>

#include "board/block_cluster.h"
#include "board/block_ctrl.h"
#include "engine/prelude.h"
#include "flow/screens/lumivex_canvas.h"
#include "framework/audio_manager.h"
#include "framework/collections.h"
#include "stage/deck_manager.h"
#include "stage/stage_manager.h"
#include "stage/status_manager.h"

namespace hx {
namespace {

constexpr float bannerLimit = 5;
constexpr float secondsPerUnit = 0.2f;
constexpr int sizeCount = 3;

bool IsBannerWaiting() {
    const auto banner = LumivexCanvas::Instance();
    // A missing banner counts as waiting, so the first wave is not held up without one.
    return !banner || banner->IsWaitLoop();
}

bool CanTakeBonusUnit(const Ref<BlockCtrl>& block) {
    return !block->IsAttachSomeUnify() && !block->IsAttachMechNotMana() && !block->IsAttachMechNotTap() &&
           DeckManager::Instance()->GetUnit(block->color);
}

}  // namespace

void StageManager::TransitLumivex(bool isFirst) {
    if (currentPhase != Phase::Idle && currentPhase != Phase::IdleShuffleReserve) return;
    isBlockMoving = true;
    isFirstLumivex = isFirst;
    phase(Phase::Lumivex);
}

bool StageManager::IsUnitFixedForLumivex() const {
    // Also true when the board has no units at all.
    return std::ranges::none_of(BLOCKS, [](const auto& block) {
        return block->IsAttachUnit() && block->IsEnoughUnitCluster(1) && !block->unitCluster->used;
    });
}

Routine StageManager::Lumivex() {
    const auto ended = CheckModeSkillFinish(true);
    if (ended) QueueEndEffect(ended);
    // An end effect can leave new units for the next wave.
    hasWaveActed = bool(ended);
    if (isFirstLumivex) {
        isLumivexModeNow = true;
        co_yield WaitWithCondition{bannerLimit, IsBannerWaiting};
        StatusManager::Instance()->StartStockScore(true);
        クリア時の残り手数 = StatusManager::Instance()->GetMoves();
    }
    co_await PlaceBonusUnits();
    UpdateBlockClusterInfo();
    CheckMatchUnit(true);
    phase(Phase::MakeEffect);
}

// Each move that is left becomes a unit. A third of the free blocks get small ones, which further moves then enlarge.
Routine StageManager::PlaceBonusUnits() {
    Blocks targets = Where(BLOCKS, CanTakeBonusUnit);
    RandomUtil::Shuffle(targets);

    const auto status = StatusManager::Instance();
    const int perSize = int(targets.size()) / sizeCount;
    // With 10 free blocks perSize is 3: moves 1 to 3 put the first size on three blocks, 4 to 6
    // the next size on the same three, and 7 to 9 the last. Moves beyond that stay unspent. With
    // fewer than three blocks count is 0, so the loop never divides by a perSize of 0.
    const int count = std::min(status->GetMoves(), perSize * sizeCount);
    for (int i = 0; i < count; ++i) {
        BlockCtrl& block = *targets[i % perSize];
        const auto unitData = DeckManager::Instance()->GetUnitOfSize(block.color, Block::SMLType(i / perSize));
        CreateChargedUnit(unitData, block, Block::InterType::Instant);
        hasWaveActed = true;
        // Scored before DecMoves, so the first unit passes a difference of 0 and the next one 1.
        status->AddRemainMovesUnitScore(Block::m2r(block.addr()), クリア時の残り手数 - status->GetMoves());
        status->DecMoves();
        AudioManager::PlayUnitAppear();
        co_yield secondsPerUnit;
    }
}

}  // namespace hx
