/*
 * Drives the animators of a skill's effect and reports their events back to the skill. Calls go by
 * way of AnimatorOf to the screen effect or to a numbered effect object, while OnCreate links the
 * end of the screen effect to isCompleted.
 */
#include "skills/skill_effect_controller.h"

#include "engine/anim/tween_player.h"
#include "framework/collections.h"
#include "framework/one_shot_animator.h"

namespace hx {
namespace {

Ref<OneShotAnimator> AnimatorOf(const Ref<Object>& part) { return part ? part->Get<OneShotAnimator>() : nullptr; }

}  // namespace

void SkillEffectController::OnCreate() {
    if (!screenEffect) return;
    // The controller may be gone before the animation ends, hence the Ref and the test.
    AnimatorOf(screenEffect)->SetDestroyAction([self = Ref<SkillEffectController>(this)] {
        if (self) self->isCompleted = true;
    });
}

// Unlike the triggers, this needs the object to be there still, with its animator.
void SkillEffectController::SetDestroyActionToSkillEffect(int id, std::function<void()> action) const {
    AnimatorOf(skillEffects.at(id))->SetDestroyAction(std::move(action));
}

void SkillEffectController::SetEndPoint(int id, Vec2 pos) {
    endPoints.at(id)->SetWorldPosition(pos);
    // Comes after the checked access, so a bad id throws before it is recorded.
    aimedIds.push_back(id);
}

bool SkillEffectController::IsAimed(int id) const { return Contains(aimedIds, id); }

void SkillEffectController::MoveEffect(int id) const {
    const auto players = skillEffects.at(id)->GetAll<TweenPlayer>();
    if (players.empty()) return;
    players.back()->Kill();
    players.back()->PlayById("TrgMove");
}

void SkillEffectController::AttackEffect(int id, bool branch) const {
    // Set before the trigger, so the branch is already chosen when the attack starts.
    if (const auto anime = AnimatorOf(skillEffects.at(id))) anime->SetBool("BranchKick", branch);
    AttackEffect(id);
}

void SkillEffectController::SetTrigger(std::string_view name) const {
    if (const auto anime = AnimatorOf(screenEffect)) anime->Trigger(name);
}

void SkillEffectController::SetTrigger(int id, std::string_view name) const {
    if (const auto anime = AnimatorOf(skillEffects.at(id))) anime->Trigger(name);
}

bool SkillEffectController::CheckEvent(const Ref<Object>& part, std::string_view name) {
    const auto anime = AnimatorOf(part);
    return anime && anime->CheckEventTrigger(name);
}

void SkillEffectController::ResetRotation(int id) const { skillEffects.at(id)->SetWorldRotation(0); }

void SkillEffectController::SetInvertX(int id, bool invert) const {
    // Flips the current sign: a scale of 1 becomes -1, and a second call makes it 1 again. False
    // restores nothing.
    if (invert) skillEffects.at(id)->scale.x *= -1;
}

}  // namespace hx
