#pragma once

#include <array>

#include "engine/math/vectors.h"
#include "slime/sheet/slime_parameters.h"

namespace quelmora {

/// The six vertices that share a triangle with one vertex, clockwise.
using NeighborRing = std::array<Vec2, 6>;

/// Where a vertex that wants to go from `from` to `to` may go without turning a triangle over.
Vec3 ProtectFromFlip(Vec3 from, Vec3 to, const NeighborRing& ring, FlipProtectionLevel level);

}  // namespace quelmora
