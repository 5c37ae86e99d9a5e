#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "slime/sheet/grid.h"

namespace quelmora {

/// The points at which the slime is drawn. They cover the sheet at rest, more finely than its vertices, and never move.
namespace Lattice {

constexpr int SIDE = 51;
constexpr int COUNT = SIDE * SIDE;
constexpr float SPACING = Grid::SIZE.x / (SIDE - 1);

constexpr int Index(int x, int y) { return x + y * SIDE; }
inline Vec2 Place(int x, int y) { return Vec2(x, y) * SPACING - Grid::SIZE / 2.0f; }
/// Two for each cell, facing the viewer.
std::vector<std::uint16_t> Triangles();

/// The four points around a place, and the share of each. A place outside is taken to the edge.
struct Corners {
    explicit Corners(Vec2 place) {
        const Vec2 at = glm::clamp((place + Grid::SIZE / 2.0f) * (1 / SPACING), 0.0f, SIDE - 1.001f);
        const glm::ivec2 cell(at);
        const Vec2 far = at - Vec2(cell), near = 1.0f - far;
        const int first = Index(cell.x, cell.y);
        points = {first, first + 1, first + SIDE, first + SIDE + 1};
        shares = {near.x * near.y, far.x * near.y, near.x * far.y, far.x * far.y};
    }

    template <class Value>
    Value Blend(const std::vector<Value>& values) const {
        Value sum{};
        for (int i = 0; i < 4; ++i) sum += values[points[i]] * shares[i];
        return sum;
    }

    std::array<int, 4> points;
    std::array<float, 4> shares;
};

}  // namespace Lattice

}  // namespace quelmora
