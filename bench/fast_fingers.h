#pragma once

#include <cmath>

#include "engine/math/vectors.h"

namespace quelmora {

/// Where on the sheet a finger is that races round a circle at 1.5 units a frame. Five of them cover the screen.
inline Vec2 FastFinger(int finger, int frame) {
    constexpr double RADIUS = 2;
    constexpr double RADIANS_PER_FRAME = 0.769;
    const double angle = frame * RADIANS_PER_FRAME + finger * 2;
    return Vec2(RADIUS * std::cos(angle), RADIUS * std::sin(angle) + finger - 2);
}

}  // namespace quelmora
