#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace hx {

// The base of effects that are spawned, started with arguments, and tell when they are gone.
class EffectWithArg : public Component {
public:
    using Action = std::function<void()>;

    // Runs when the object is destroyed.
    Action destroyAction;

    // Each kind of effect reads the arguments that it needs; the base keeps the action and gives false.
    virtual bool StartWithArg(Action action, int num, double dec, const std::string& str, bool sw, Vec2 pos,
                              Vec2 targetPos);
    void SetActive(bool value) { object().SetActive(value); }

protected:
    void OnDestroy() override;
};

// A sprite that flies for a skill.
class SkillObject : public EffectWithArg {
public:
    std::string TrgBlast = "TrgBlast";
    bool ターゲットに向かってZ回転する = false;
    Vec2 正面とみなす方向{1, 0};

    bool StartWithArg(Action action, int num, double dec, const std::string& str, bool sw, Vec2 pos,
                      Vec2 targetPos) override;
    // The action runs on its destruction too, after the earlier one.
    void Blast(Action action = {});
};

}  // namespace hx
