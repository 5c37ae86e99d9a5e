#pragma once

#include <algorithm>
#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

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

}  // namespace quelmora
