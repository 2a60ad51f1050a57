/*
 * Converts between angles and vectors and builds, inverts and applies affine maps.
 */
#include "engine/core/math.h"

#include <cmath>

namespace hx {

Vec2 Direction(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

float AngleOf(Vec2 direction) { return glm::degrees(std::atan2(direction.y, direction.x)); }

Affine Affine::From(Vec2 position, float rotation, Vec2 scale) {
    const Vec2 x = rotation == 0 ? Vec2{1, 0} : Direction(rotation);
    // The y axis is the x axis turned by 90 degrees, before scaling.
    return {x * scale.x, Vec2{-x.y, x.x} * scale.y, position};
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
    // Uses the inverted axes, so they must be set first.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // A 4 by 2 rectangle turned by 90 degrees gets the size (0, 4) + (2, 0), so 2 by 4.
    return Rect::Around((*this)(rect.Centre()), glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y));
}

}  // namespace hx
