#pragma once

#include <algorithm>
#include <array>
#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <span>

namespace quelmora {

// x is right, y is up, and z points into the screen.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

constexpr Quat NO_ROTATION{1, 0, 0, 0};

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Never overshoots: `t` is clamped.
template <class Value>
constexpr Value Lerp(const Value& from, const Value& to, float t) {
    return from + (to - from) * Clamp01(t);
}

Quat Slerp(const Quat& from, const Quat& to, float t);

/// Turns about z, then x, then y; in degrees.
Quat EulerRotation(Vec3 degrees);

/// The unit vector that many degrees counter-clockwise from the right.
Vec2 Heading(float degrees);

/// Turns +z to `forward`, keeping +y up.
Quat LookRotation(Vec3 forward);

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return Vec3(matrix * glm::vec4(point, 1)); }

struct Rect {
    Vec2 min{};
    Vec2 max{};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// Empty, with a negative size, where the two don't meet.
inline Rect Intersection(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

/// Share some area; touching edges don't count.
inline bool Overlap(const Rect& a, const Rect& b) {
    const Vec2 shared = Intersection(a, b).Size();
    return shared.x > 0 && shared.y > 0;
}

/// `inner` lies wholly within `outer`, edges included.
inline bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

inline Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

inline Rect Inflated(const Rect& rect, float by) { return {rect.min - by, rect.max + by}; }

inline Rect Shifted(const Rect& rect, Vec2 by) { return {rect.min + by, rect.max + by}; }

inline float Area(const Rect& rect) { return rect.Size().x * rect.Size().y; }

/// Counter-clockwise from `min`.
inline std::array<Vec2, 4> Corners(const Rect& rect) {
    return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

/// The upright box around some points; there must be at least one.
inline Rect BoundsOf(std::span<const Vec2> points) {
    Rect bounds{points.front(), points.front()};
    for (const Vec2 point : points) bounds = Union(bounds, {point, point});
    return bounds;
}

/// The upright box around a rectangle of the plane z = 0 as `matrix` places it.
inline Rect MappedBounds(const Mat4& matrix, const Rect& rect) {
    std::array<Vec2, 4> corners = Corners(rect);
    for (Vec2& corner : corners) corner = Vec2(matrix * glm::vec4(corner, 0, 1));
    return BoundsOf(corners);
}

}  // namespace quelmora
