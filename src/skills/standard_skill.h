#pragma once

#include <functional>
#include <vector>

#include "engine/scene/template.h"
#include "skills/skill.h"
#include "skills/targets.h"

namespace hx {

class SkillEffectController;
enum class Ease;

// A skill that decides as soon as it is locked, and whose effect objects leave when its use is over.
class StandardSkill : public Skill {
public:
    Result Proc() override;
    void CancelPreview() override { RemoveEffects(); }
    void Cleanup() override { RemoveEffects(); }

protected:
    // Under targetTransform.
    Object& SpawnEffect(const Template& recipe);
    // The same for a SkillEffectController, which becomes `effect`.
    void PlayEffect(const Template& recipe);
    void RemoveEffects();

    // End point 0 goes to the first target, when there is one, and the others stay where they are.
    void AimFirstAt(const Blocks& targets) const;
    // End point i goes to target i, as far as the effect has end points.
    void AimEachAt(const Blocks& targets) const;
    // What the end of effect object 0 does.
    void CompleteWithFirstObject() const;
    void FadeOutWithFirstObject() const;

    // Each of these waits looks first, so it costs no frame when there is nothing to wait for. A completed effect ends
    // all of them.
    Routine Until(std::function<bool()> condition) const;
    Routine UntilCompleted() const;
    // For "TrgBom" from effect object 0.
    Routine UntilBom() const;
    Routine UntilFirstObjectEnds() const;

    static Routine Fly(Ref<Object> flier, Block::IVector2 cell, float seconds, Ease ease);
    // On the last turn of the mode, waits a frame and runs MakeEndEffect.
    Routine EndTurn();

    Ref<SkillEffectController> effect;

private:
    void OnDestroy() override { RemoveEffects(); }

    std::vector<Ref<Object>> effectObjects;
};

// Binds a skill class to its data class.
template <class DataClass, class Base = StandardSkill>
class SkillWith : public Base {
public:
    using OwnData = DataClass;

protected:
    // Throws for data of another class.
    const DataClass& Data() const { return dynamic_cast<const DataClass&>(*this->skillData); }
};

}  // namespace hx
