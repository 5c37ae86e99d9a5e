#pragma once

#include "engine/math/vectors.h"

namespace quelmora {

/// Tells a shake from gravity and slow tilting, by how far the acceleration strays from its recent average.
class ShakeDetector {
public:
    explicit ShakeDetector(Vec3 acceleration) : lowPassValue(acceleration) {}

    /// Call it once a frame.
    bool IsShaken(Vec3 acceleration) {
        constexpr float LOW_PASS_FILTER_FACTOR = 1.0f / 60;
        constexpr float THRESHOLD = 2;  // times gravity
        lowPassValue = Lerp(lowPassValue, acceleration, LOW_PASS_FILTER_FACTOR);
        return glm::distance(acceleration, lowPassValue) >= THRESHOLD;
    }

private:
    Vec3 lowPassValue;
};

}  // namespace quelmora
