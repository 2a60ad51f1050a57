#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace hx {

// An area that point queries find; they tell areas apart by their objects' tags.
class Collider : public Component {
public:
    // The objects whose running colliders hold a world point, in the order in which the colliders came up.
    static std::vector<Ref<Object>> At(Vec2 world);

    // The corners in the object's space. Without any, the area is the object's rectangle.
    std::vector<Vec2> polygon;

    bool Contains(Vec2 world) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace hx
