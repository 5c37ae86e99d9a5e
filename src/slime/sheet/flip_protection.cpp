/*
 * Limits a vertex's move in x and y so that the triangles around it keep their clockwise winding,
 * while z passes through unless the whole move is refused. Low and Med shorten the move at each
 * line through two ring neighbours; from Med up, the result is tested and a flip sends the vertex
 * back to `from`.
 */
#include "slime/sheet/flip_protection.h"

#include <cmath>

namespace quelmora {
namespace {

float Cross(Vec2 first, Vec2 second) { return first.x * second.y - first.y * second.x; }

bool IsFlip(Vec2 first, Vec2 second) { return Cross(first, second) > 0; }

/// Stops a move short of the endless line through two neighbours.
Vec2 HandleTriangleFlip(Vec2 from, Vec2 to, Vec2 neighbor, Vec2 nextNeighbor) {
    constexpr float SHARE_OF_WAY = 0.9f;
    const Vec2 move = to - from;
    const Vec2 edge = nextNeighbor - neighbor;
    const float gap = Cross(neighbor - from, edge);
    const float advance = Cross(move, edge);
    if (std::abs(advance) <= std::abs(gap)) return to;  // too short to get there, as most moves are

    // The early return ensures that `advance` isn't zero here. A line behind the move gives a
    // negative crossing and sets no limit; one met at 0.5 leaves 0.45 of the move.
    const float crossing = gap / advance;
    return crossing >= 0 ? from + move * (crossing * SHARE_OF_WAY) : to;
}

}  // namespace

Vec3 ProtectFromFlip(Vec3 from, Vec3 to, const NeighborRing& ring, FlipProtectionLevel level) {
    const auto after = [&ring](std::size_t i) { return ring[(i + 1) % ring.size()]; };
    Vec2 target = to;
    if (level >= FlipProtectionLevel::Low && level <= FlipProtectionLevel::Med) {
        for (std::size_t i = 0; i < ring.size(); ++i) target = HandleTriangleFlip(from, target, ring[i], after(i));
    }
    if (level >= FlipProtectionLevel::Med) {
        for (std::size_t i = 0; i < ring.size(); ++i) {
            if (IsFlip(ring[i] - target, after(i) - target)) return from;
        }
    }
    return {target, to.z};
}

}  // namespace quelmora
