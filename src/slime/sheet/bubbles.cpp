/*
 * Raises bubbles by writing straight into the sheet's positions: the centre goes up, toward
 * negative z, and the ring around it sinks. A sticky bubble also marks its vertices as held and
 * lists the ring at its centre, and PopBubble uses that list to undo the marks. Callers keep
 * centres away from the border, since the indices here are not checked.
 */
#include "slime/sheet/bubbles.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace quelmora {
namespace {

using Grid::Vi;
using Grid::X_MAX;

void Hold(VectorData& vertex) { vertex.isBubble = vertex.isCurrentlyFixed = true; }

}  // namespace

bool HasRoomForBubble(const SheetVertices& vertices, int x, int y) {
    for (int dy = -BUBBLE_CLEARANCE; dy <= BUBBLE_CLEARANCE; ++dy) {
        for (int dx = -BUBBLE_CLEARANCE; dx <= BUBBLE_CLEARANCE; ++dx) {
            // Sticky rings carry this mark too. Beside a fully held bubble, a centre 4 cells away
            // along a row is refused, and one 5 cells away has room.
            if (vertices.vecData[Vi(x + dx, y + dy)].isBubble) return false;
        }
    }
    return !vertices.vecData[Vi(x, y)].isCurrentlyFixed;
}

void RaiseBubble(SheetVertices& vertices, int x, int y, bool isSticky) {
    constexpr float PEAK = -2.5f;
    constexpr float STICKY_PEAK = -3;
    constexpr float RING_DEPTH = 0.5f;
    const int center = Vi(x, y);
    vertices.positions[center][2] = isSticky ? STICKY_PEAK : PEAK;

    std::vector<int> ring;
    AddBubb(ring, center, 1, 0);
    AddBubb(ring, center, 1, 1);
    if (isSticky) {
        Hold(vertices.vecData[center]);
        // A list that isn't empty is also how FingerPress knows a centre that it can pop.
        vertices.vecData[center].childBubbles = ring;
    }
    // The list names two of the eight neighbours twice. That does no harm: they lie on the
    // centre's row or column, where a second visit sets the same depth or finds the vertex held.
    for (const int i : ring) SetBubble(vertices, i, x, y, RING_DEPTH, isSticky);
}

void SetBubble(SheetVertices& vertices, int i, int x, int y, float height, bool isSticky) {
    constexpr float PULL = 0.12f;
    constexpr float CORNER_HEIGHT = 0.6f;
    constexpr float OUTER_HEIGHT = 0.4f;
    constexpr float OUTER_PULLED_HEIGHT = 0.3f;
    VectorData& vertex = vertices.vecData[i];
    if (vertex.isBubble || vertex.isCurrentlyFixed) return;

    const int dx = std::abs(i % X_MAX - x);
    const int dy = std::abs(i / X_MAX - y);
    const bool isNextRing = dx <= 1 && dy <= 1;
    // Next to the centre this picks the corners, which sink to 0.6 * 0.5 = 0.3 in RaiseBubble's
    // ring.
    const bool isPulled = isNextRing ? dx == 1 && dy == 1 : dx == 1 || dy == 1;
    Float4& position = vertices.positions[i];
    // Moves x and y 12 percent of the way to the centre; the depth is overwritten below.
    if (isPulled) position += (vertices.positions[Vi(x, y)] - position) * PULL;
    if (isNextRing) {
        position[2] = isPulled ? CORNER_HEIGHT * height : height;
    } else {
        position[2] = (isPulled ? OUTER_PULLED_HEIGHT : OUTER_HEIGHT) * height;
    }
    if (isSticky) Hold(vertex);
}

void PopBubble(SheetVertices& vertices, int center) {
    VectorData& vertex = vertices.vecData[center];
    // The list is the sole record of the ring, so it is cleared last.
    for (const int i : vertex.childBubbles) vertices.vecData[i].isBubble = false;
    vertex.isBubble = false;
    vertex.childBubbles.clear();
}

void AddBubb(std::vector<int>& bubbles, int index, int x, int y, bool reverse) {
    if (x == 0 && y == 0) throw std::invalid_argument("Both x == 0 && y == 0");
    if (x < 0) throw std::invalid_argument("x < 0: " + std::to_string(x));
    if (y < 0) throw std::invalid_argument("y < 0: " + std::to_string(y));
    if (x < y && !reverse) throw std::invalid_argument("x < y");
    if (y < x && reverse) throw std::invalid_argument("x > y");

    bubbles.insert(bubbles.end(), {index + Vi(x, y), index - Vi(x, y)});
    if (x != 0) bubbles.push_back(index + Vi(-x, y));
    if (y != 0) bubbles.push_back(index + Vi(x, -y));
    // Swaps the offset once, and `reverse` lets the swapped order through the checks. (2, 1) gives
    // eight vertices, while (1, 1) is its own transpose and stops at four.
    if (y < x) AddBubb(bubbles, index, y, x, true);
}

}  // namespace quelmora
