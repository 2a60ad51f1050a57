#pragma once

#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <numbers>

namespace hx {

// The game is flat: every space has x to the right and y up, and angles are degrees counter-clockwise.
using Vec2 = glm::vec2;

constexpr float pi = std::numbers::pi_v<float>;

// Pictures are measured in reference pixels, the board in world units.
constexpr float pixelsPerUnit = 100;

struct Rect {
    Vec2 min{};
    Vec2 max{};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }
    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool operator==(const Rect&) const = default;
};

struct Insets {
    float left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const Insets&) const = default;
};

// A colour with straight alpha, each channel from 0 to 1.
struct Rgba {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Rgba Hex(uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    constexpr Rgba WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Rgba operator*(const Rgba& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Rgba&) const = default;
};

constexpr Rgba white{1, 1, 1, 1};
constexpr Rgba black{0, 0, 0, 1};
constexpr Rgba transparent{0, 0, 0, 0};

// None of these clamps t, so an easing may overshoot.
constexpr float Lerp(float a, float b, float t) { return a * (1 - t) + b * t; }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a * (1 - t) + b * t; }
constexpr Rgba Lerp(Rgba a, Rgba b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// The unit vector at an angle.
Vec2 Direction(float degrees);
float AngleOf(Vec2 direction);

// Maps points from one space into another.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{};

    static Affine From(Vec2 position, float rotation, Vec2 scale);
    Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 operator()(Vec2 point) const { return origin + Vector(point); }
    Affine operator*(const Affine& inner) const {
        return {Vector(inner.xAxis), Vector(inner.yAxis), (*this)(inner.origin)};
    }
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    // By how much lengths grow, taken over both axes.
    float Scale() const { return glm::sqrt(glm::abs(Determinant())); }
    // A map that is scaled to nothing has no inverse; the result then sends every point to the origin.
    Affine Inverse() const;
    // The upright rectangle around a mapped one.
    Rect Bounds(const Rect& rect) const;
};

}  // namespace hx
