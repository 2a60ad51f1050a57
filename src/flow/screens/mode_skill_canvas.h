#pragma once

#include <vector>

#include "engine/anim/tween.h"
#include "engine/draw/picture.h"
#include "engine/scene/template.h"
#include "framework/effect_with_arg.h"

namespace hx {

class Image;
class OneShotAnimator;

// Shown while a mode skill runs: it presents the unit, and then keeps a round gauge of the turns that are left.
class ModeSkillCanvas : public EffectWithArg {
public:
    static constexpr const char* TrgRestart = "TrgRestart";
    // The moments of the animation at which the gauge takes the unit's picture, and its turns.
    static constexpr const char* ユニット差し替えイベント = "UnitChange";
    static constexpr const char* ターンゲージ差し替えイベント = "TurnGaugeChange";

    Ref<Image> imgUnit, imgTurnUnit, turnGauge;
    // Its children are the marks between the turns.
    Ref<Object> partitions;
    Template partitionCopy;
    float gaugeDuration = 0.2f;
    int nowTurn = 0;
    int maxTurn = 0;

    // `num` is the skill's turns.
    bool StartWithArg(Action action, int num, double dec, const std::string& str, bool sw, Vec2 pos,
                      Vec2 targetPos) override;
    // A `max` of 0 or less keeps the count in all.
    void ChangeSkillTurn(int now, int max);
    // Lets the gauge finish its move first.
    void Disappear();
    Ref<OneShotAnimator> GetOneShotAnimator() const { return osa; }

private:
    Routine WaitForGauge();
    Picture UnitPicture(size_t index) const { return index < sprs.size() ? sprs[index] : Picture{}; }
    void ShowPartitions();

    Ref<OneShotAnimator> osa;
    std::vector<Picture> sprs;
    int yoyakuTurn = 0;
    Job gaugeChangeRoutine;
    Tween gaugeTwn;
};

}  // namespace hx
