#include "framework/tween_extensions.h"

#include "engine/anim/tween_player.h"

namespace hx {

Tween TweenShakeLocalScaleX(Object& object, float duration, float baseScale) {
    return TweenValue(object, 0, baseScale, duration, [&object](float value) { object.scale.x = value; });
}

Tween TweenShakeLocalScaleY(Object& object, float duration, float baseScale) {
    return TweenValue(object, 0, baseScale, duration, [&object](float value) { object.scale.y = value; });
}

Tween TweenShakeLocalMoveY(Object& object, float duration) {
    return TweenValue(object, 0, 1, duration, [&object](float value) { object.position.y = value; });
}

void ReCreateTweenWithEndValueString(TweenPlayer& anim, std::string newEndValue) {
    anim.Kill();
    anim.endText = std::move(newEndValue);
    anim.Restart();
}

void TweenMod::OnCreate() {
    const auto player = object().Get<TweenPlayer>();
    if (animationForceTargetTypeTransform && player) player->targetsTransform = true;
}

}  // namespace hx
