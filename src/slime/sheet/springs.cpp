/*
 * Builds the sheet's springs once and then relaxes them in place, each correction going into both
 * position and velocity. The constructor lists the springs from the centre outward, sorts them
 * into levels whose springs share no vertex, and packs each level into batches of four lanes.
 * `ApplyMaterialStretch` runs the batches in that order, so later ones see what earlier ones
 * moved. The vertex flags decide which ends may give way.
 */
#include "slime/sheet/springs.h"

#include <cmath>

namespace quelmora {
namespace {

struct Constraint {
    int from;
    int to;
    float restDistance;
    float strength;
};

struct Link {
    int dx;
    int dy;
    float strength;
};

// Links point only toward higher x and y, so no pair of vertices gets two springs. The ones that
// span two cells are weaker.
constexpr Link LINKS[] = {{1, 0, 1}, {0, 1, 1}, {1, 1, 1}, {2, 0, 0.7f}, {0, 2, 0.7f}, {2, 2, 0.7f}};

/// mid, mid - 1, ..., 0, mid + 1, ...
int Outward(int turn, int mid) { return turn <= mid ? mid - turn : turn; }

std::vector<Constraint> ConstraintsFromCenter() {
    using namespace Grid;
    std::vector<Constraint> constraints;
    for (int row = 0; row < Y_MAX; ++row) {
        for (int column = 0; column < X_MAX; ++column) {
            const int x = Outward(column, X_MID);
            const int y = Outward(row, Y_MID);
            for (const auto [dx, dy, strength] : LINKS) {
                // Without this check a link would wrap into the next row: from x = 40, one step
                // right is index 41, which is vertex (0, 1).
                if (x + dx >= X_MAX || y + dy >= Y_MAX) continue;
                const float restDistance = glm::distance(DomePosition(x, y), DomePosition(x + dx, y + dy));
                constraints.push_back({Vi(x, y), Vi(x + dx, y + dy), restDistance, strength});
            }
        }
    }
    return constraints;
}

/// A spring's level is one more than that of the last spring to touch either of its vertices.
std::vector<std::vector<Constraint>> SortIntoLevels(const std::vector<Constraint>& constraints) {
    std::vector<std::vector<Constraint>> levels;
    PerVertex<std::size_t> nextLevel{};
    for (const Constraint& spring : constraints) {
        const std::size_t level = std::max(nextLevel[spring.from], nextLevel[spring.to]);
        // A level can be at most one past the last, so adding a single one is enough. The centre's
        // first spring opens level 0, and its second, sharing the centre, level 1.
        if (level == levels.size()) levels.emplace_back();
        levels[level].push_back(spring);
        nextLevel[spring.from] = nextLevel[spring.to] = level + 1;
    }
    return levels;
}

Float4 Mobility(const VectorData& vertex) {
    if (!vertex.isCurrentlyFixed) return Float4{1, 1, 1, 0};
    // A held vertex yields on no axis, but one in a bubble may still slide in x and y.
    return vertex.isBubble ? Float4{1, 1, 0, 0} : Float4{};
}

/// The length of each of four vectors.
Float4 Lengths(const Float4 (&vectors)[4]) {
    const auto axis = [&](int i) { return Float4{vectors[0][i], vectors[1][i], vectors[2][i], vectors[3][i]}; };
    const Float4 squares = axis(0) * axis(0) + axis(1) * axis(1) + axis(2) * axis(2);
    return Float4{std::sqrt(squares[0]), std::sqrt(squares[1]), std::sqrt(squares[2]), std::sqrt(squares[3])};
}

}  // namespace

Springs::Springs() {
    for (const auto& level : SortIntoLevels(ConstraintsFromCenter())) {
        for (std::size_t i = 0; i < level.size(); ++i) {
            const std::size_t lane = i % LANES;
            // The count restarts with each level, so no batch mixes two levels. A level of six
            // springs fills one batch and two lanes of the next.
            Batch& batch = lane == 0 ? batches.emplace_back() : batches.back();
            batch.restDistance[lane] = level[i].restDistance;
            batch.strength[lane] = level[i].strength;
            batch.from[lane] = static_cast<std::uint16_t>(level[i].from);
            batch.to[lane] = static_cast<std::uint16_t>(level[i].to);
        }
    }
}

void Springs::ApplyMaterialStretch(SheetVertices& vertices, float physicsStrength, float stretchFactor,
                                   float restScale) {
    auto& [positions, velocities, vecData] = vertices;
    // Redone on each call, since fingers and bubbles change the flags between frames.
    std::ranges::transform(vecData, mobility.begin(), Mobility);

    for (const Batch batch : batches) {
        Float4 spans[LANES];
        // All four spans are read before anything is written, which is sound only because a
        // batch's springs share no vertex.
        for (int lane = 0; lane < LANES; ++lane) spans[lane] = positions[batch.to[lane]] - positions[batch.from[lane]];

        const Float4 lengths = Lengths(spans);
        const Float4 pulls =
            batch.strength * physicsStrength * stretchFactor * (1 - batch.restDistance * restScale / lengths);
        // Coinciding ends, as in unused lanes, would divide by zero and spread infinity or NaN.
        // Otherwise, with rest 0.25, length 0.5, strength 1, stretch 0.49 and both scales 1, the
        // gain is 0.245, and each free end moves 0.1225 inward. A spring that is too short gets a
        // negative gain and pushes.
        const Float4 gains = lengths > 0 ? pulls : Float4{};

#pragma GCC unroll 4
        for (int lane = 0; lane < LANES; ++lane) {
            const int from = batch.from[lane];
            const int to = batch.to[lane];
            const Float4 force = spans[lane] * gains[lane];
            const Float4 fromMove = force * mobility[from];
            // Each end is masked by itself: if one is fixed, the other still moves by its own
            // share and no more.
            const Float4 toMove = force * mobility[to];
            positions[from] += fromMove;
            velocities[from] += fromMove;
            positions[to] -= toMove;
            velocities[to] -= toMove;
        }
    }

    // A sticky bubble slides with the sheet, but gathers no speed.
    for (int i = 0; i < Grid::VERTEX_COUNT; ++i) {
        if (vecData[i].isCurrentlyFixed) velocities[i] = Float4{};
    }
}

}  // namespace quelmora
