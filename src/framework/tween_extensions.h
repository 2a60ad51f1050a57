#pragma once

#include <string>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"

namespace hx {

class TweenPlayer;

inline namespace TweenExtensions {

// Each takes one axis from 0 to the base scale, or to 1. With a curve for its easing, the axis follows that curve.
Tween TweenShakeLocalScaleX(Object& object, float duration, float baseScale);
Tween TweenShakeLocalScaleY(Object& object, float duration, float baseScale);
Tween TweenShakeLocalMoveY(Object& object, float duration);

}  // namespace TweenExtensions

inline namespace TweenAnimationExtensions {

// Has a player that types into the label of its object type another text, from the start.
void ReCreateTweenWithEndValueString(TweenPlayer& anim, std::string newEndValue);

}  // namespace TweenAnimationExtensions

// Makes the tween player on its object move the object itself.
class TweenMod : public Component {
public:
    bool animationForceTargetTypeTransform = false;

private:
    void OnCreate() override;
};

}  // namespace hx
