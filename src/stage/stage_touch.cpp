/*
 * Turns a finger on the board into a chain of blocks and a choice of unit to summon.
 * TransitSameTouch stores the touch and, when the state changes, picks the phase. BlockTouch then
 * starts or extends traceBlocks, whose back is the tail that the finger leads. After a change,
 * RefreshTrace computes the reach from that tail and updates the previews in canSummonUnits. When
 * the finger is lifted, ChooseSummonUnit keeps one preview and the phase moves on to
 * BlockTouchCheck.
 */
#include <algorithm>
#include <ranges>

#include "board/block_ctrl.h"
#include "board/unit_ctrl.h"
#include "data/game_env.h"
#include "engine/prelude.h"
#include "framework/collections.h"
#include "framework/debug.h"
#include "stage/deck_manager.h"
#include "stage/stage_manager.h"

namespace hx {

void StageManager::TransitSameTouch(Ref<BlockCtrl> block, Ref<UnitCtrl> unit, Ref<Skill> skillColor, bool inField,
                                    Block::IVector2 mapPos, bool isTouchEdge, bool isTouchFree, bool isStateEdge,
                                    GameMoveState gameMoveState) {
    if (gameMoveState == GameMoveState::Idle) return;
    touchStatus = {inField, isTouchEdge, isTouchFree, isStateEdge, Time::Frame()};
    // dInfo is the current touch, eInfo the one at the last touch edge and sInfo the one at which
    // the state changed; the last two keep their values in between.
    dInfo = {mapPos, std::move(block), std::move(unit), std::move(skillColor)};
    if (isTouchEdge) eInfo = dInfo;
    if (!isStateEdge) return;
    sInfo = dInfo;
    phase(gameMoveState == GameMoveState::UnitTouch ? Phase::UnitTouchInit : Phase::BlockTouch);
}

void StageManager::NotTouch() { touchStatus = {.inField = touchStatus.inField, .frameCount = Time::Frame()}; }

Routine StageManager::BlockTouch() {
    // Marks left by the last move would show in a touch that starts no trace.
    if (traceBlocks.empty()) {
        for (const auto& block : BLOCKS) block->dist = Block::distFar;
    }
    bool changed = false;
    if (const auto touched = dInfo.block) {
        if (touchStatus.isEdge && traceBlocks.empty()) changed = StartTrace(*touched);
        if (!touchStatus.isEdge && !traceBlocks.empty()) changed = FollowFinger(*touched);
    }
    // The exchange stands first so that the flag is cleared even when changed is true.
    // RefreshTrace reads the tail, and both conditions arise here with at least one block in the
    // trace.
    if (std::exchange(isComebackNeighbor, false) || changed) RefreshTrace();

    const bool isTrace = !GameEnv::Instance()->isTapBlock;
    UpdateBlockView(isTrace, isTrace && !isTraceBlockBySG);
    if (!touchStatus.isFree) co_return;

    ChooseSummonUnit();
    waitForBlockFix = true;
    isBlockMoving = true;
    phase(Phase::BlockTouchCheck);
    co_yield Phase::BlockTouchCheck;
}

bool StageManager::StartTrace(BlockCtrl& block) {
    if (block.isFringe || block.isVoid || block.IsAttachMechNotTap() || block.IsAttachUnit()) {
        Log::Info("理由:F:{0},V:{1},T:{2},U:{3}", block.isFringe, block.isVoid, block.IsAttachMechNotTap(),
                  block.IsAttachUnit());
        if (const auto unit = block.GetAttachUnit()) unit->OpenEyes();
        return false;
    }
    traceBlocks.emplace_back(block);
    isTraceBlockBySG = false;
    return true;
}

bool StageManager::FollowFinger(BlockCtrl& block) {
    const auto fromTail = std::views::reverse(traceBlocks);
    // Counts from the tail: with the trace A, B, C, the finger on C gives 0, on B 1, on A 2, and a
    // block outside gives 3, the size. Only 1 takes back a step, so at least one block stays.
    const auto stepsFromTail = std::ranges::find(fromTail, &block, &Ref<BlockCtrl>::Get) - fromTail.begin();
    bool changed = false;
    if (stepsFromTail == std::ssize(traceBlocks)) {
        changed = FollowFingerOffTrace(block);
    } else if (stepsFromTail == 1 && !isTraceBlockBySG) {
        traceBlocks.pop_back();
        Log::Info("remove trace tail");
        changed = true;
    } else {
        Qento::Debug::Dputs(stepsFromTail == 0 ? "not move" : "already trace");
    }
    if (Qento::Debug::IsPrinting()) Qento::Debug::Dputs(DumpTrace());
    return changed;
}

bool StageManager::FollowFingerOffTrace(BlockCtrl& block) {
    if (block.canDistTrace()) {
        const auto env = GameEnv::Instance();
        MakeDistanceMapFromCursorWithoutTrace(block, traceBlocks.back(), false, env->isConnectUnit, env->isChainGem);
        return ExtendTraceToCursor();
    }
    if (block.isDistNeighbor()) {
        Qento::Debug::Dputs("dist -1");
        // The first neighbour after a far swipe asks BlockTouch for one refresh, which rebuilds
        // the reach and the unit previews.
        isComebackNeighbor = std::exchange(isSwipeFarAway, false);
    } else if (block.isDistFar()) {
        Qento::Debug::Dputs("cancel mae");
        // The flag limits the clearing to the first far block of a swipe.
        if (std::exchange(isSwipeFarAway, true)) return false;
        SkillPreviewClear();
        CanSummonUnitsClear(nullptr);
        CloseTraceReach();
    } else {
        Qento::Debug::Dputs("not samecolor");
    }
    return false;
}

void StageManager::RefreshTrace() {
    const auto env = GameEnv::Instance();
    const auto tail = traceBlocks.back();
    EstimateTraceBlock(tail, tail->color, false, env->isNoInvolveUnit, env->isConnectUnit, env->isChainGem, false,
                       false);
    if (env->isTapBlock && AutoAddTraceBlocksBySGRule()) {
        isTraceBlockBySG = true;
        // After a tap on A with B and C in reach, {A,B,C} becomes {C,B,A}, so the tapped block is
        // the tail again.
        std::ranges::reverse(traceBlocks);
    }
    UpdateCanSummonUnits();
}

bool StageManager::AutoAddTraceBlocksBySGRule() {
    const size_t before = traceBlocks.size();
    std::ranges::copy_if(BLOCKS, std::back_inserter(traceBlocks),
                         [](const auto& block) { return block->canDistTrace(); });
    return traceBlocks.size() > before;
}

void StageManager::UpdateCanSummonUnits() {
    const Block::Color color = traceBlocks.front()->color;
    const auto runEnd = std::ranges::find_if(traceBlocks, [&](const auto& block) { return block->color != color; });
    // Just the leading run of one colour counts: for red, red, blue, red it ends at 2, which gives
    // summonIndex 1 and at most 2 paying blocks.
    summonIndex = int(runEnd - traceBlocks.begin()) - 1;
    const int paying = int(
        std::count_if(traceBlocks.begin(), runEnd, [](const auto& block) { return !block->IsAttachSomeNotMana(); }));

    const auto env = GameEnv::Instance();
    const auto deck = DeckManager::Instance();
    // With a GetCostDiffMin of 3 and a numUniUnitCost of 1, 3 paying blocks offer 0 and 4 offer 4.
    const int offered = paying < deck->GetCostDiffMin() + env->numUniUnitCost ? 0 : paying;
    ShowSummonPreviews(deck->GetSummonUnits(color, offered, env->numUniUnitCost));
}

void StageManager::ShowSummonPreviews(const std::vector<UnitDataPtr>& summonable) {
    std::erase(canSummonUnits, nullptr);
    for (const auto& data : summonable) {
        // A preview that is already up is kept, so a moving finger spawns units only for new data.
        if (std::ranges::any_of(canSummonUnits, [&](const auto& preview) { return preview->unitData == data; }))
            continue;
        canSummonUnits.push_back(CreateUnit(data, GameEnv::Instance()->isTapBlock, false));
    }

    std::string names;
    float x = Block::summonListX;
    for (const auto& preview : canSummonUnits) {
        // x advances just for units that can be summoned, so the row closes up without gaps. Other
        // previews vanish, except those that have become field units.
        if (Contains(summonable, preview->unitData)) {
            preview->SetPos(x++, Block::summonListY);
            names += (names.empty() ? "" : ",") + preview->ToString();
        } else if (!preview->isFieldUnit) {
            preview->Vanish();
        }
    }
    std::erase_if(canSummonUnits, [](const auto& preview) { return preview->IsVanished(); });
    Qento::Debug::Dputs(names);
}

void StageManager::CanSummonUnitsClear(Ref<UnitCtrl> except) {
    for (const auto& preview : canSummonUnits) {
        if (preview && !preview->isFieldUnit && preview != except) preview->Vanish();
    }
    std::erase_if(canSummonUnits, [](const auto& preview) { return !preview || preview->IsVanished(); });
}

void StageManager::SkillPreviewClear() {
    for (const auto& block : BLOCKS) block->isSkillPreview = false;
}

void StageManager::ChooseSummonUnit() {
    // Among equal costs the first in the list wins; an empty list gives null.
    const auto dearest = std::ranges::max_element(canSummonUnits, {}, [](const auto& unit) { return unit->cost(); });
    summonUnit = dearest == canSummonUnits.end() ? nullptr : *dearest;
    CanSummonUnitsClear(summonUnit);
    // The chosen unit lives on in summonUnit, and emptying the list keeps a later clear from
    // making it vanish.
    canSummonUnits.clear();
}

}  // namespace hx
