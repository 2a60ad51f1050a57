/*
 * Makes tweens that drive a single axis of an object through a setter, and adjusts tween players
 * that already exist.
 */
#include "framework/tween_extensions.h"

#include "engine/anim/tween_player.h"
#include "engine/ui/label.h"

namespace hx {

Tween TweenExtensions::TweenShakeLocalScaleX(Object& object, float duration, float baseScale) {
    // The setter holds a reference, so the object has to live until its last call.
    return TweenValue(object, 0, baseScale, duration, [&object](float value) { object.scale.x = value; });
}

Tween TweenExtensions::TweenShakeLocalScaleY(Object& object, float duration, float baseScale) {
    return TweenValue(object, 0, baseScale, duration, [&object](float value) { object.scale.y = value; });
}

Tween TweenExtensions::TweenShakeLocalMoveY(Object& object, float duration) {
    return TweenValue(object, 0, 1, duration, [&object](float value) { object.position.y = value; });
}

void TweenAnimationExtensions::ReCreateTweenWithEndValueString(TweenPlayer& anim, std::string newEndValue) {
    // The old run is stopped before its texts are replaced, and the restart comes last so that it
    // finds the new end text. The player's object must carry a Label.
    anim.Kill();
    anim.object().Get<Label>()->text.clear();
    anim.endText = std::move(newEndValue);
    anim.Restart();
}

void TweenMod::OnCreate() {
    const auto player = object().Get<TweenPlayer>();
    // When the switch is off, the player keeps its own setting.
    if (animationForceTargetTypeTransform && player) player->targetsTransform = true;
}

}  // namespace hx
