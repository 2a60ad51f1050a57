#pragma once

#include "framework/effect_with_arg.h"

namespace hx {

class Number;

// A pop-up that drifts from a start to an end, and then removes itself.
class DriftingEffect : public EffectWithArg {
public:
    float 消滅時間 = 1;
    Vec2 startPos{}, endPos{};

protected:
    void Drift(Object& mover, Vec2 origin);
};

// The points of one addition to the score, where they were earned.
class ScoreEffectCanvas : public DriftingEffect {
public:
    Ref<Object> moveObject;
    Ref<Number> number;

    bool StartWithArg(Action action, int num, double dec, const std::string& str, bool sw, Vec2 pos,
                      Vec2 targetPos) override;
};

using ScoreEffectTemplate = ScoreEffectCanvas;

// The praise for a chain of `num` shapes, shown in its child "Text" or "Image". It gives false, and goes at once, when
// that count earns none.
class ChainEffectCanvas : public DriftingEffect {
public:
    bool StartWithArg(Action action, int num, double dec, const std::string& str, bool sw, Vec2 pos,
                      Vec2 targetPos) override;
};

}  // namespace hx
