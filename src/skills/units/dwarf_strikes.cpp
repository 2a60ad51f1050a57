/*
 * Lets dwarfs strike blocks, with the damage timed to their arrival. Shirayuki waits for an event
 * of its effect, whereas the other two go by fixed or configured seconds. Those two also share the
 * weighted draw in DwarfLottery and the choice of parent made in Prepare. HeartSkill spawns its
 * dwarfs in the preview and moves them itself, so the preview has to run before the effect.
 */
#include "skills/units/dwarf_strikes.h"

#include "board/block_ctrl.h"
#include "engine/core/local.h"
#include "engine/json/archive.h"
#include "engine/json/json.h"
#include "framework/collections.h"
#include "framework/sound.h"
#include "skills/skill_effect_controller.h"
#include "skills/strikes.h"
#include "stage/stage_manager.h"

namespace hx {
namespace {

constexpr int dwarfCount = 7;
constexpr float poseSeconds = 0.3f;

// Without ユニット別 the effect hangs on the stage. With it, a unit already chosen wins over the first
// of targetUnits, and if there is neither, targetTransform stays as it was.
void ChooseEffectParent(Skill& skill) {
    if (!skill.skillData->ユニット別) {
        skill.targetTransform = Stage().object();
        return;
    }
    if (!skill.targetUnit && !skill.targetUnits.empty()) skill.targetUnit = skill.targetUnits.front();
    if (skill.targetUnit) skill.targetTransform = skill.targetUnit->object();
}

Blocks DwarfLottery(int count, bool favoursGoals, bool huntsUnits) {
    const Blocks candidates = BlocksWhere([=](const BlockCtrl& block) {
        return block.isPlayable() && !block.isVoid && (huntsUnits || !block.IsAttachUnit());
    });
    // A plain block weighs 1, one with a goal mech 101, a unit 10001 and a unit with a goal mech
    // 10101. Among 50 plain blocks, a single unit is drawn first in 10001 of 10051 cases, a single
    // goal mech in 101 of 151.
    return DrawLots(candidates, count, [=](const BlockCtrl& block) {
        return 1 + (block.IsAttachUnit() ? 10000 : 0) + (favoursGoals && CarriesGoalMech(block, true) ? 100 : 0);
    });
}

}  // namespace

void ShirayukiData::OwnFields(Archive& a) { a.Required("dwarfEffect", dwarfEffect); }

void ShirayukiDivisionData::OwnFields(Archive& a) {
    a.Required("dwarfEffect", dwarfEffect);
    a("dwarfEase", dwarfEase);
    a("dwarfDuration", dwarfDuration);
    a("ノルマを狙う", ノルマを狙う);
}

void HeartSkillData::OwnFields(Archive& a) {
    a.Required("dwarfs", dwarfs);
    a("dwarfEase", dwarfEase);
    a("dwarfDuration", dwarfDuration);
    a("ノルマを狙う", ノルマを狙う);
    a("ユニットを即死", ユニットを即死);
    a("dNum", dNum);
    a("startPos", startPos);
}

Blocks Shirayuki::ChooseTargets() {
    Blocks targets = BlocksWhere(IsIsolated);
    const int missing = dwarfCount - int(targets.size());
    // This return is needed even at exactly seven, since TakeBlocks takes a count of 0 to mean all
    // blocks. With five isolated blocks, missing is 2 and the groups supply the rest.
    if (missing <= 0) return ShuffleTake(targets, dwarfCount);
    // A group of two or more has no isolated block in it, so no target comes up twice.
    const auto isInGroup = [](const BlockCtrl& block) {
        return block.IsEnoughSameColorCluster(2) && IsFreeMana(block);
    };
    std::ranges::copy(TakeBlocks(missing, isInGroup), std::back_inserter(targets));
    return targets;
}

Routine Shirayuki::MakeEffect() {
    const Blocks targets = ChooseTargets();
    if (targets.empty()) co_return;
    PlayEffect(Data().dwarfEffect);
    PlayOneShot(Sound::スキル_白雪姫_小人登場);
    AimEachAt(targets);
    co_await Until([this] { return effect->CheckBom(); });

    PlayOneShot(Sound::スキル_白雪姫_小人がポーズ);
    StrikeCells(targets);
    co_yield poseSeconds;
}

void ShirayukiDivision::Prepare() { ChooseEffectParent(*this); }

Routine ShirayukiDivision::MakeEffect() {
    const int count = Stage().GetModeSkillFinishCountdown() < 1 ? 3 : 2;
    // The indices are distinct, so no dwarf is aimed at two blocks.
    const std::vector<int> dwarfIds = RandomUtil::ShuffleIndex(dwarfCount, count);
    PlayEffect(Data().dwarfEffect);
    co_yield 3.0f;

    // Drawn after the three seconds, so that the choice fits the board as it is by then. There may
    // be fewer targets than dwarfs, and the spare dwarfs are not aimed.
    const Blocks targets = DwarfLottery(count, Data().ノルマを狙う, false);
    for (size_t i = 0; i < targets.size(); ++i) effect->SetEndPoint(dwarfIds[i], targets[i]->addr());
    co_yield 1.0f;

    StrikeCells(targets);
    co_yield poseSeconds;
}

void HeartSkill::Init(std::string name, SkillDataPtr data) {
    struct Asset {
        SkillDataPtr data = Json::Load<std::shared_ptr<HeartSkillData>>("data/heart_skill.json");
    };
    Skill::Init(std::move(name), data ? std::move(data) : Local<Asset>().data);
}

void HeartSkill::Prepare() { ChooseEffectParent(*this); }

void HeartSkill::Preview() {
    RemoveEffects();
    dw.clear();
    // Two templates and a dNum of 3 give templates 0, 1, 0. The test for an empty list keeps the
    // remainder from dividing by zero.
    for (int i = 0; i < Data().dNum && !Data().dwarfs.empty(); ++i) {
        Object& dwarf = SpawnEffect(Data().dwarfs[i % Data().dwarfs.size()]);
        // Beside the unit and not below it, so that the dwarf does not fall with it.
        if (Data().ユニット別 && targetTransform) dwarf.SetParent(targetTransform->parent(), false);
        dwarf.position = Data().startPos + (targetTransform ? targetTransform->position : Vec2{});
        dw.emplace_back(dwarf);
    }
}

Routine HeartSkill::MakeEffect() {
    // One target per dwarf at the most, which keeps dw[i] in range below.
    const Blocks targets = DwarfLottery(int(dw.size()), Data().ノルマを狙う, Data().ユニットを即死);
    if (targets.empty()) co_return;
    for (size_t i = 0; i < targets.size(); ++i) {
        dw[i]->name = Format("dwarf_{0}_{1}", targets[i]->mx, targets[i]->my);
        TweenMove(*dw[i], Block::m2r(targets[i]->addr()), Data().dwarfDuration).WithEase(Data().dwarfEase);
    }
    // The strike goes by the length of the flight and does not ask the tweens whether they have
    // ended.
    co_yield Data().dwarfDuration;

    StrikeCells(targets, Data().ユニットを即死);
    co_yield poseSeconds;
}

}  // namespace hx
