/*
 * Passes a trigger on to an animator that is referenced directly or looked up by object name.
 */
#include "framework/event_remote_animator.h"

#include "engine/anim/animator.h"
#include "engine/scene/scene.h"

namespace hx {

void EventRemoteAnimator::OnCreate() {
    for (Relay* relay : {&relay1, &relay2, &relay3}) {
        if (relay->target) relay->name = relay->target->object().name;
    }
}

void EventRemoteAnimator::Relay::SetTrigger(std::string_view trigger) const {
    Ref<Animator> animator = useDirect ? target : nullptr;
    // A direct target that is gone falls back to the name too, which OnCreate copied from the
    // target.
    if (!animator) {
        if (const auto named = Scene::Current().Find(name)) animator = named->Get<Animator>();
    }
    if (!animator) return;
    if (!boolName.empty()) animator->SetBool(boolName, boolValue);
    animator->SetTrigger(trigger);
}

}  // namespace hx
