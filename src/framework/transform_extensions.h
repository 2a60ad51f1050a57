#pragma once

#include "engine/scene/component.h"

namespace hx {

namespace TransformExtensions {
// Turns an object towards a world point. With (1, 0) for `forward` its x axis points there.
void LookAt2D(Object& self, Vec2 target, Vec2 forward);
float GetForwardDiffPoint(Vec2 forward);
// Whether two points are further apart than rounding explains.
bool Differ(Vec2 a, Vec2 b);
}  // namespace TransformExtensions

// Keeps its object turned towards another.
class LookAt2D : public Component {
public:
    Ref<Object> targetObject;
    Vec2 正面とみなす方向{1, 0};

private:
    void OnFrame() override;

    Vec2 targetPos{};
};

// Keeps the two ends of the line on its object at the local positions of two other objects.
class LineRendererEx : public Component {
public:
    Ref<Object> position0, position1;

private:
    void OnFrame() override;
    void Follow(const Ref<Object>& end, Vec2& written, size_t point) const;

    Vec2 prePos0{}, prePos1{};
};

}  // namespace hx
