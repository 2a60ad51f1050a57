/*
 * Decides what follows once the blocks have come to rest. PseudoPhysicsSupplyDropWait leaves the
 * phase alone while a block moves, then lets FindNextLink ask its sources in order: die-term
 * mechs, unit skills, matches, auto absorption and the mode skill. A kill or a decided skill leads
 * to MakeEffect, otherwise the chain check follows.
 */
#include <algorithm>

#include "board/block_ctrl.h"
#include "board/unit_ctrl.h"
#include "data/game_env.h"
#include "engine/prelude.h"
#include "framework/sound.h"
#include "skills/skill.h"
#include "stage/stage_manager.h"
#include "stage/status_manager.h"

namespace hx {

Routine StageManager::PseudoPhysicsSupplyDropWait() {
    if (!isInPlay || std::ranges::any_of(BLOCKS, [](const auto& block) { return block->IsMove(); })) co_return;

    // The loop below and DecideUnitSkills dereference the entries unchecked and rely on this.
    std::erase(UNITS, nullptr);
    for (const auto& unit : UNITS) {
        if (unit->heart > 0 && !unit->baseBlock && !unit->IsVanished()) {
            Log::Warning("unit ({0}) base block not found", unit->object());
        }
    }
    UpdateBlockClusterInfo();
    phase(FindNextLink() ? Phase::MakeEffect : Phase::BlockChainCheck);
}

// The first thing that happens on the settled board makes the next link of the chain; the rest waits for a later one.
bool StageManager::FindNextLink() {
    CollectDieTermMechs();
    // The short circuit keeps unit skills waiting when the mechs have already led to a kill.
    if (GetKilledBlockNum() > 0 || DecideUnitSkills()) return true;

    CheckMatchUnit(false);
    if (GetKilledBlockNum() > 0) return true;

    if (GameEnv::Instance()->isAutoAbsorbSkill) {
        for (const auto& block : BLOCKS) {
            if (const auto unit = block->GetAttachUnit()) unit->TransitDetonate(false, false);
        }
    }
    return GetKilledBlockNum() > 0 || DecideModeSkill();
}

void StageManager::CollectDieTermMechs() {
    for (const Route& route : DROP_ROUTE_MAP) {
        // The route has a front because JoinRoutes drops empty routes, and that front is its foot.
        const auto block = SearchBlock(route.front().addr);
        if (!block || !block->IsAttachMechDieTerm() || !CheckDropBlock(*block, false)) continue;
        const DamageResult result = block->Damage(1, nullptr, std::nullopt, true);
        StatusManager::Instance()->AddMechDamageScore(result.mechs, result.block, Block::m2r(block->addr()));
        PlayOneShot(Sound::ダイヤモンドが落ちる音);
    }
}

bool StageManager::DecideUnitSkills() {
    const size_t before = DecidedSkills.size();
    // CreateUnit changes UNITS, so the copy keeps this loop valid if a skill creates units.
    for (const auto& unit : std::vector(UNITS)) {
        if (unit->skill && unit->skill->isLocked()) QueueIfDecided(unit->skill);
    }
    return DecidedSkills.size() > before;
}

bool StageManager::DecideModeSkill() {
    // A mode skill that the player has to operate is not decided here.
    if (!IsActivatedModeSkill() || activatedModeSkill->skillData->操作する必要あり) return false;
    if (!QueueIfDecided(activatedModeSkill)) return false;
    UpdateModeSkillUI();
    return true;
}

bool StageManager::QueueIfDecided(const Ref<Skill>& skill) {
    if (skill->Proc() != Skill::Result::Decided) return false;
    skill->DecideSkill(false);
    DecidedSkills.push_back(skill);
    return true;
}

}  // namespace hx
