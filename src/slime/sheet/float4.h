#pragma once

#include "engine/math/vectors.h"

namespace quelmora {

/// Four floats in one register, on any processor that the compiler knows. As a point, its last lane is zero.
using Float4 = float __attribute__((vector_size(16)));

inline Float4 ToFloat4(Vec3 point) { return Float4{point.x, point.y, point.z, 0}; }
inline Vec3 ToVec3(Float4 lanes) { return {lanes[0], lanes[1], lanes[2]}; }

}  // namespace quelmora
