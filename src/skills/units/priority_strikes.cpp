/*
 * Two skills rank what is worth hitting. Each fixes its targets before the visual starts, so the
 * end points and the final Strike work on the same list. MakeEffect then polls the effect frame by
 * frame for its cues and strikes once it has completed. The predicates at the top define the
 * ranks, which ChooseTargets tries in order, going on to a later step when the earlier one came
 * back empty.
 */
#include "skills/units/priority_strikes.h"

#include "board/block_ctrl.h"
#include "engine/json/archive.h"
#include "framework/collections.h"
#include "framework/sound.h"
#include "skills/skill_effect_controller.h"
#include "skills/strikes.h"
#include "stage/stage_manager.h"

namespace hx {
namespace {

bool IsSpreading(const BlockCtrl& block) { return block.IsAttachMechRestrain() && block.IsAttachMechIncrease(); }

// IsAttachMechDieTerm is what sets IsGem apart, so excluding it here keeps a gem from counting as
// an obstacle.
bool IsObstacle(const BlockCtrl& block) {
    return block.IsAttachMechRestrain() && block.IsAttachMechObstacle() && !block.IsAttachMechDieTerm();
}

bool IsCovered(const BlockCtrl& block) {
    return block.IsAttachMechRestrain() && block.IsAttachMechHideUnify() && !block.IsAttachMechDieTerm();
}

bool IsGem(const BlockCtrl& block) { return block.IsAttachMechRestrain() && block.IsAttachMechDieTerm(); }

// A hole is a mech too, but nothing there can be hit.
bool HasMechOnMana(const BlockCtrl& block) {
    return block.IsAttachMech() && block.isPlayable() && IsMana(block) && !block.IsAttachMechDieTerm();
}

bool HasLooseMech(const BlockCtrl& block) {
    return HasMechOnMana(block) && !block.IsAttachMechRestrain() && !block.IsAttachMechObstacle();
}

}  // namespace

void AkazukinData::OwnFields(Archive& a) {
    a.Required("effect", effect);
    a("破壊数_ターン", 破壊数_ターン);
}

void HarisenbonData::OwnFields(Archive& a) {
    a.Required("skill", skill);
    a("破壊数_ターン", 破壊数_ターン);
}

Blocks Akazukin::ChooseTargets() const {
    const int count = Data().破壊数_ターン;
    Blocks targets = TakeFirstKind(count, {IsSpreading, IsObstacle});
    // The steps do not top each other up: with a count of 3 and a single mech cell, the list holds
    // that one target and no plain block.
    if (targets.empty()) targets = ShuffleTake(CellsWhere(HasMechOnMana), count);
    return targets.empty() ? TakeBlocks(count, IsMana) : targets;
}

Routine Akazukin::MakeEffect() {
    const Blocks targets = ChooseTargets();
    PlayEffect(Data().effect);
    CompleteWithFirstObject();
    AimFirstAt(targets);

    co_await Until([this] { return effect->CheckSE(0); });
    // The wait may end with the effect already completed, and then the sound is left out.
    if (!effect->isCompleted) PlayOneShot(Sound::スキル_赤ずきん_照準);
    co_await Until([this] { return effect->CheckSE(); });
    if (!effect->isCompleted) PlayOneShot(Sound::スキル_赤ずきん_猟師);

    while (!effect->isCompleted) {
        if (effect->CheckBom()) {
            effect->AttackEffect(0);
            effect->AttackEffect(1);
            PlayOneShot(Sound::スキル_赤ずきん_命中音);
        }
        co_yield nextFrame;
    }
    Strike(targets);
}

Blocks Harisenbon::ChooseTargets() const {
    const int count = Data().破壊数_ターン;
    if (Blocks loose = ShuffleTake(CellsWhere(HasLooseMech), count); !loose.empty()) return loose;
    if (Blocks covered = TakeBlocks(count, IsCovered); !covered.empty()) return covered;

    // Once gems are found the search ends here: the targets are the cells just before them on the
    // drop route, and a gem without such a cell adds none.
    const Blocks gems = TakeBlocks(count, IsGem);
    if (gems.empty()) return TakeFirstKind(count, {CheckAttachNorma, IsMana});
    std::vector<Block::IVector2> cellsAhead;
    for (const auto& gem : gems) {
        if (const auto cell = Stage().GetPrevAddrFromDropRoute(gem->addr())) cellsAhead.push_back(*cell);
    }
    return BlocksAt(cellsAhead);
}

Routine Harisenbon::MakeEffect() {
    const Blocks targets = ChooseTargets();
    // Without targets the turn ends before a visual is started.
    if (targets.empty()) co_return;
    PlayEffect(Data().skill);
    PlayOneShot(Sound::スキル_人魚姫_水中);
    FadeOutWithFirstObject();
    AimFirstAt(targets);

    while (!effect->isCompleted) {
        if (effect->CheckBom(0)) {
            PlayOneShot(Sound::スキル_人魚姫_ポーズ);
            effect->ResetRotation(0);
        }
        co_yield nextFrame;
    }
    Strike(targets);
}

}  // namespace hx
