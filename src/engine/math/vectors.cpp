/*
 * Builds rotations and headings from angles or directions with GLM.
 */
#include "engine/math/vectors.h"

#include <glm/gtc/quaternion.hpp>

namespace quelmora {

Quat Slerp(const Quat& from, const Quat& to, float t) { return glm::slerp(from, to, Clamp01(t)); }

Quat EulerRotation(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    // In a quaternion product the rightmost factor turns first.
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec2 Heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

// The direction must have a length and must not be vertical, or "up" can't settle the turn.
Quat LookRotation(Vec3 forward) { return glm::quatLookAtLH(glm::normalize(forward), Vec3(0, 1, 0)); }

}  // namespace quelmora
