/*
 * Holds the closing callback of a spawned effect. StartWithArg stores it, Blast can chain another
 * behind it, and OnDestroy takes it out of the field before running it.
 */
#include "framework/effect_with_arg.h"

#include "framework/one_shot_animator.h"
#include "framework/transform_extensions.h"

namespace hx {

bool EffectWithArg::StartWithArg(Action action, int, double, const std::string&, bool, Vec2, Vec2) {
    destroyAction = std::move(action);
    return false;
}

void EffectWithArg::OnDestroy() {
    if (const Action action = std::exchange(destroyAction, nullptr)) action();
}

bool SkillObject::StartWithArg(Action action, int num, double dec, const std::string& str, bool sw, Vec2 pos,
                               Vec2 targetPos) {
    EffectWithArg::StartWithArg(std::move(action), num, dec, str, sw, pos, targetPos);
    // With the flag off, neither position is used and the object stays where it is.
    if (ターゲットに向かってZ回転する) {
        object().position = pos;
        TransformExtensions::LookAt2D(object(), targetPos, 正面とみなす方向);
    }
    return true;
}

void SkillObject::Blast(Action action) {
    if (action) {
        // Both callbacks move into the new closure before the assignment replaces the field, so
        // the earlier one is not lost.
        destroyAction = [earlier = std::move(destroyAction), later = std::move(action)] {
            if (earlier) earlier();
            later();
        };
    }
    object().Get<OneShotAnimator>()->Trigger(TrgBlast);
}

}  // namespace hx
