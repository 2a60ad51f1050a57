/*
 * Gives skills their common way of playing an effect: spawn it, aim it, wait for its events and
 * remove it. PlayEffect must come before the aiming calls and the destroy actions, which use
 * `effect` unchecked. The waits are all built on Until, which also stops once the effect has gone
 * or is completed.
 */
#include "skills/standard_skill.h"

#include "board/block_ctrl.h"
#include "data/unit_data.h"
#include "skills/skill_effect_controller.h"
#include "stage/stage_manager.h"

namespace hx {

// A skill that is merely Available gets Cancel, so LockSkill has to come first.
Skill::Result StandardSkill::Proc() {
    if (isLocked()) return Result::Decided;
    return skillStatus == Status::Used ? Result::Used : Result::Cancel;
}

Object& StandardSkill::SpawnEffect(const Template& recipe) {
    return *effectObjects.emplace_back(Spawn(recipe, targetTransform.Get()));
}

void StandardSkill::PlayEffect(const Template& recipe) {
    effect = Node(SpawnEffect(recipe)).Get<SkillEffectController>();
}

void StandardSkill::RemoveEffects() {
    // The list is emptied before anything is destroyed, so cleanup may run again, from
    // CancelPreview, Cleanup or OnDestroy, without destroying an object twice.
    for (const auto& effectObject : std::exchange(effectObjects, {})) {
        if (effectObject) effectObject->Destroy();
    }
    effect = nullptr;
}

void StandardSkill::AimFirstAt(const Blocks& targets) const {
    if (!targets.empty()) effect->SetEndPoint(0, targets.front()->addr());
}

void StandardSkill::AimEachAt(const Blocks& targets) const {
    // With 5 targets and 3 end points, only targets 0 to 2 are aimed at.
    const int count = int(std::min(targets.size(), effect->endPoints.size()));
    for (int i = 0; i < count; ++i) effect->SetEndPoint(i, targets[i]->addr());
}

void StandardSkill::CompleteWithFirstObject() const {
    // Captures a copy of the Ref, because the member may be cleared or replaced before the object
    // ends.
    effect->SetDestroyActionToSkillEffect(0, [effect = effect] {
        if (effect) effect->isCompleted = true;
    });
}

void StandardSkill::FadeOutWithFirstObject() const {
    effect->SetDestroyActionToSkillEffect(0, [effect = effect] {
        if (effect) effect->FadeOutScreenEffect();
    });
}

// The effect is tested before the condition, which lets UntilBom's condition use it without a
// check of its own.
Routine StandardSkill::Until(std::function<bool()> condition) const {
    while (effect && !effect->isCompleted && !condition()) co_yield nextFrame;
}

Routine StandardSkill::UntilCompleted() const {
    return Until([] { return false; });
}

Routine StandardSkill::UntilBom() const {
    return Until([this] { return effect->CheckBom(0); });
}

// The destroy action only raises a flag: it also runs when the whole scene goes, and must not touch the board then.
Routine StandardSkill::UntilFirstObjectEnds() const {
    // Shared, because the flag must outlive this function for both the destroy action and the
    // wait.
    const auto hasEnded = std::make_shared<bool>(false);
    effect->SetDestroyActionToSkillEffect(0, [hasEnded] { *hasEnded = true; });
    return Until([hasEnded] { return *hasEnded; });
}

Routine StandardSkill::Fly(Ref<Object> flier, Block::IVector2 cell, float seconds, Ease ease) {
    const Tween flight = TweenMove(*flier, Block::m2r(cell), seconds).WithEase(ease);
    while (flight) co_yield nextFrame;
}

Routine StandardSkill::EndTurn() {
    if (Stage().GetModeSkillFinishCountdown() != 0) co_return;
    co_yield nextFrame;
    co_await MakeEndEffect();
}

}  // namespace hx
