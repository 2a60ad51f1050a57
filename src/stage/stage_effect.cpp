#include <algorithm>

#include "board/block_ctrl.h"
#include "board/unit_ctrl.h"
#include "data/game_env.h"
#include "data/game_event_data.h"
#include "data/master_manager.h"
#include "engine/core/guarded.h"
#include "engine/prelude.h"
#include "flow/screens/hud_canvas.h"
#include "framework/audio_manager.h"
#include "framework/match_anms.h"
#include "framework/one_shot_animator.h"
#include "skills/skill.h"
#include "stage/stage_manager.h"
#include "stage/status_manager.h"

namespace hx {
namespace {

constexpr float defaultPeriod = 1;
constexpr float defaultDestroyStep = 0.011f;
// Shorter waits add up, so that several cells are hit in one frame.
constexpr float shortestWait = 0.03f;
constexpr float animeReleaseDelay = 0.1f;
constexpr int lumiLength = 3;

float PositiveOr(float value, float fallback) { return value > 0 ? value : fallback; }

bool IsStillOpening(const Ref<Match_Anms>& anime) { return anime && !anime->Anime()->isWaitLoop(); }

}  // namespace

// What the shape effects of one link share.
struct StageManager::EffectRun {
    float wait = 0;
    std::vector<Ref<Match_Anms>> animes;
    std::set<Block::IVector2> damagedCells;
    // Of the shape that is playing.
    int killedCount = 0;
};

Routine StageManager::MakeEffect() {
    for (const auto& skill : std::exchange(DecidedSkills, {})) AddMakeEffectSkillTask(skill);
    while (!makeEffectTasks.empty()) {
        StepSkillTasks();
        co_yield nextFrame;
    }

    EffectRun run;
    while (!CastedShapeEffects.empty()) {
        Shape::Info info = std::move(CastedShapeEffects.front());
        CastedShapeEffects.pop_front();
        co_await PlayShapeEffect(std::move(info), run);
    }
    while (std::ranges::any_of(run.animes, IsStillOpening)) co_yield nextFrame;
    if (run.animes.size() > 1 && run.animes.front()) co_yield run.animes.front()->連続マッチ余韻秒数;
    for (const auto& anime : run.animes) ReleaseMatchAnimeToPool(anime, animeReleaseDelay);

    ReleaseHolds();
    if (!run.animes.empty()) {
        StatusManager::Instance()->AddCombo();
        if (GameEnv::Instance()->isGoodWordEachTime) StatusManager::Instance()->CreateEffectGoodWord({});
    }
    phase(Phase::BlockKillWait);
}

void StageManager::AddMakeEffectSkillTask(Ref<Skill> skill) {
    if (skill && skill->isDecided()) makeEffectTasks.emplace_back(skill->MakeEffect(), skill);
}

void StageManager::AddMakeEndEffectSkillTask(Ref<Skill> skill) {
    if (skill && skill->isDecided()) makeEffectTasks.emplace_back(skill->MakeEndEffect(), skill);
}

// A task ends early when its skill has gone with its unit, or has failed.
void StageManager::StepSkillTasks() {
    for (auto task = makeEffectTasks.begin(); task != makeEffectTasks.end();) {
        const auto skill = task->GetWorkObject().As<Skill>();
        bool isRunning = false;
        if (skill) Guarded(skill.Get(), [&] { isRunning = task->updateState(); });
        task = isRunning ? std::next(task) : makeEffectTasks.erase(task);
        if (isRunning || !skill) continue;
        skill->TermSkill();
        skill->Cleanup();
        if (skill->targetUnit) skill->targetUnit->CloseEyes();
    }
}

Routine StageManager::PlayShapeEffect(Shape::Info info, EffectRun& run) {
    const auto status = StatusManager::Instance();
    // A copy, since the developer settings can replace the table while the effect plays.
    const ShapeData* found = MasterManager::Instance()->shape->GetShapeData(info);
    if (!found) co_return;
    const ShapeData shape = *found;
    AudioManager::PlayUnitMatch(status->GetChain());
    HUDCanvas::Instance()->PlayGirlAnime("Girl_Anim_1");
    const auto anime = CreateAndPlayMatchAnime(info, shape);
    if (anime) run.animes.push_back(anime);

    float matchWait = PositiveOr(shape.animePeriodTime, defaultPeriod);
    if (shape.animeDestroyDelayTime > 0) {
        co_yield shape.animeDestroyDelayTime;
        matchWait -= shape.animeDestroyDelayTime;
    }
    for (const auto cell : Shape::GetEffectBlocks(info)) {
        if (run.damagedCells.contains(cell)) ++run.killedCount;
        const auto block = SearchBlock(cell.x, cell.y, false, true);
        if (!block) continue;
        if (HitEffectCell(*block, bool(anime), run)) {
            run.wait += PositiveOr(shape.animeDestroyStepTime, defaultDestroyStep);
        }
        if (run.wait > shortestWait) {
            co_yield run.wait;
            matchWait -= std::exchange(run.wait, 0);
        }
        status->UpdateGameEvent(GameEventTrigger::Type::ルミが起きた, 1);
    }

    status->AddChain(shape.length >= lumiLength);
    status->AddUnitMatchScore(std::exchange(run.killedCount, 0), shape.length, Block::m2r(info.startAddr));
    status->IncShapes(info.type, anime ? Ref<Object>(anime->object()) : nullptr);
    co_yield matchWait;
}

// True when the hit counts as damage, which the effect takes its time over.
bool StageManager::HitEffectCell(BlockCtrl& block, bool hasAnime, EffectRun& run) {
    const auto tint = hasAnime ? std::nullopt : std::optional(Block::Color::Colorless);
    const DamageResult result = block.Damage(1, nullptr, tint);
    if (!result.unit) {
        StatusManager::Instance()->AddMechDamageScore(result.mechs, false, Block::m2r(block.addr()));
        if (result.block && !block.isVoid) {
            run.damagedCells.insert(block.addr());
            ++run.killedCount;
        }
        return result.block;
    }

    hasWaveActed = true;
    // Only a unit that was going off already counts: the hit that sets a unit off does not arm its skill.
    const bool wasDetonating = *result.unit;
    const auto unit = block.GetAttachUnit();
    // The heart that this hit has just cost still counts.
    if (wasDetonating && GameEnv::Instance()->isUnitHeartSkill && unit && unit->skill &&
        unit->heart + 1 >= unit->skill->必要ハート数()) {
        ArmSkill(*unit->skill);
    }
    return wasDetonating;
}

// Through a link a block takes only one hit, and what has died stays in sight.
void StageManager::ReleaseHolds() {
    for (const auto* blocks : {&BLOCKS, &VBLOCKS}) {
        for (const auto& block : *blocks) {
            if (!block) continue;
            block->PermitVanish();
            block->PermitMultiDamage();
        }
    }
    for (const auto& unit : UNITS) {
        if (unit) unit->PermitVanish();
    }
}

Routine StageManager::BlockKillWait() {
    if (GetKilledBlockNum() > std::ssize(CastedShapeEffects)) co_return;
    // A dying piece can set off one more effect, and only MakeEffect plays those.
    if (!CastedShapeEffects.empty()) {
        phase(Phase::MakeEffect);
        co_return;
    }
    if (newFieldUnit) SeatNewFieldUnit();
    phase(Phase::PseudoPhysicsSupplyDrop);
}

// The block on the summon cell has mostly flown into the unit. One that a mech kept alive becomes the unit's own.
void StageManager::SeatNewFieldUnit() {
    const auto unit = std::exchange(newFieldUnit, nullptr);
    auto block = SearchBlock(unit->addr());
    if (block && block->IsAttachSomeUnify()) return unit->Vanish();
    if (!block) block = CreateBlock(unit->color(), unit->mx, unit->my, false, false);
    block->TransitMoveFix(false, false);
    block->SetAttachUnit(unit);
}

int StageManager::GetKilledBlockNum() const {
    int count = int(CastedShapeEffects.size());
    for (const auto& block : BLOCKS) count += int(block->IsKilled()) + int(block->IsAttachUnitDetonate());
    return count;
}

}  // namespace hx
