#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "data/block.h"
#include "engine/scene/component.h"

namespace hx {

class OneShotAnimator;

// The root of a skill's effect: one screen-wide animation, and numbered effect objects with the end points they go to.
// Their events pace the skill: "TrgBom" is the moment of the hit and "TrgSE" that of a sound. An id that the template
// lacks throws; an object that has gone takes no triggers and has no events.
class SkillEffectController : public Component {
public:
    // Authored. The screen effect may be absent; it and each effect object carry a OneShotAnimator.
    Ref<Object> screenEffect;
    std::vector<Ref<Object>> skillEffects;
    std::vector<Ref<Object>> endPoints;

    // Set when the screen effect ends, or by the skill.
    bool isCompleted = false;

    void FadeOutScreenEffect() const { SetTrigger("TrgOut"); }
    void StartScreenEfffect(bool trg) const { SetTrigger(trg ? "TrgOn" : "TrgOff"); }
    void SetDestroyActionToSkillEffect(int id, std::function<void()> action) const;

    void SetEndPoint(int id, Block::IVector2 addr) { SetEndPoint(id, Block::m2r(addr)); }
    void SetEndPoint(int id, Vec2 pos);
    // Whether the skill has placed this end point. One with few targets leaves the others where they are.
    bool IsAimed(int id) const;

    // Plays the tween "TrgMove" of the effect object.
    void MoveEffect(int id) const;
    void AttackEffect(int id) const { SetTrigger(id, "TrgAttack"); }
    void AttackEffect(int id, bool branch) const;
    void SetTrigger(std::string_view name) const;
    void SetTrigger(int id, std::string_view name) const;

    // Without an id, these ask the screen effect.
    bool CheckBom() const { return CheckEvent(screenEffect, "TrgBom"); }
    bool CheckBom(int id) const { return CheckEvent(skillEffects.at(id), "TrgBom"); }
    bool CheckSE() const { return CheckEvent(screenEffect, "TrgSE"); }
    bool CheckSE(int id) const { return CheckEvent(skillEffects.at(id), "TrgSE"); }
    bool CheckNull(int id) const { return !skillEffects.at(id); }

    void ResetRotation(int id) const;
    void SetInvertX(int id, bool invert) const;

private:
    void OnCreate() override;

    static bool CheckEvent(const Ref<Object>& part, std::string_view name);

    std::vector<int> aimedIds;
};

}  // namespace hx
