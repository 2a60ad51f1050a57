#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace hx {

class Animator;

// Lets an animation set triggers on up to three other animators.
class EventRemoteAnimator : public Component {
public:
    struct Relay {
        Ref<Animator> target;
        bool useDirect = false;
        // The scene object whose animator is meant when the target is not used directly.
        std::string name;
        // When named, this bool is set before the trigger.
        std::string boolName;
        bool boolValue = false;

        void SetTrigger(std::string_view trigger) const;
    };

    Relay relay1, relay2, relay3;

    void SetTrigger1(std::string_view name) { relay1.SetTrigger(name); }
    void SetTrigger2(std::string_view name) { relay2.SetTrigger(name); }
    void SetTrigger3(std::string_view name) { relay3.SetTrigger(name); }

private:
    void OnCreate() override;
};

}  // namespace hx
