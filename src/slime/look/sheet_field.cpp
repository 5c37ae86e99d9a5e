/*
 * Carries the moving sheet over to the fixed lattice. Gather turns the vertices into specks, and
 * SpreadCell scatters interpolated specks of each cell over the lattice points around them as
 * weighted sums. Average divides the sums by their weight and blurs them, and ShapeRelief derives
 * the drawn relief from the result. The steps must run in this order, since each works on what the
 * one before left in the shared buffers.
 */
#include "slime/look/sheet_field.h"

#include <cmath>

namespace quelmora {

namespace {

using Lattice::COUNT;
using Lattice::Index;
using Lattice::SIDE;

Float4 Mix(Float4 from, Float4 to, float share) { return from + (to - from) * share; }

/// Enough specks along two opposite edges of a cell to miss no point of the lattice.
int SpeckCount(Vec2 edge, Vec2 oppositeEdge) {
    constexpr float MOST_SPECKS = 24;
    const float length = std::sqrt(std::max(glm::dot(edge, edge), glm::dot(oppositeEdge, oppositeEdge)));
    // An edge of 3.5 lattice spacings gets 4 specks, so they lie less than one spacing apart. The
    // cap limits the cost of a far-stretched cell to 25 each way.
    return 1 + static_cast<int>(std::min(length / Lattice::SPACING, MOST_SPECKS));
}

}  // namespace

void SheetField::Gather(const PerVertex<Vec3>& positions, const PerVertex<Vec2>& anchors) {
    using Grid::X_MAX;
    for (int i = 0; i < Grid::VERTEX_COUNT; ++i) {
        const Vec2 place = positions[i];
        // How far the vertex has moved from its place in the resting grid; 0 for a sheet at rest.
        const Vec2 drag = place - (Vec2(i % X_MAX, i / X_MAX) * Grid::SPACING - Grid::SIZE / 2.0f);
        const Vec2 fromAnchor = place - anchors[i];
        specks[i] = {ToFloat4(positions[i]), Float4{drag.x, drag.y, fromAnchor.x, fromAnchor.y}};
    }

    constexpr float LEAST_DEPTH = -1;
    // SpreadCell adds to these, so they must start from nothing on each call.
    travel.assign(COUNT, Float4{});
    body.assign(COUNT, Float4{});
    deepest.assign(COUNT, LEAST_DEPTH);
    for (int y = 0; y < Grid::Y_MAX - 1; ++y) {
        for (int i = Grid::Vi(0, y); i < Grid::Vi(X_MAX - 1, y); ++i)
            SpreadCell(specks[i], specks[i + 1], specks[i + X_MAX], specks[i + X_MAX + 1]);
    }
    Average();
    ShapeRelief();
}

// A cell counts by the area that it covers, so that a crumpled heap doesn't drown out the stretched slime beside it.
void SheetField::SpreadCell(const Speck& first, const Speck& right, const Speck& up, const Speck& across) {
    // A cell's resting area in lattice cells. With it, a lattice point away from the edges gathers
    // a mass of about 1 from a sheet at rest, however the two grids differ in fineness.
    constexpr float CELL_MASS = Grid::SPACING.x * Grid::SPACING.y / (Lattice::SPACING * Lattice::SPACING);
    constexpr float LEAST_AREA = 0.01f;
    const auto way = [](const Speck& from, const Speck& to) { return Vec2(ToVec3(to.position - from.position)); };
    const int columns = SpeckCount(way(first, right), way(up, across));
    const int rows = SpeckCount(way(first, up), way(right, across));
    const Vec2 step = 1.0f / Vec2(columns, rows);
    const Vec2 rising = way(first, across), falling = way(up, right);
    // Half the cross product of the diagonals is the cell's area: (1, 1) and (1, -1) give 1. The
    // small addition keeps a cell that is folded flat from losing all weight, and the steps share
    // the sum among the specks.
    const float area = (std::abs(rising.x * falling.y - rising.y * falling.x) / 2 + LEAST_AREA) * step.x * step.y;

    for (int row = 0; row < rows; ++row) {
        // Specks sit in the middle of their strips: four rows lie at 0.125, 0.375, 0.625 and
        // 0.875.
        const float v = (static_cast<float>(row) + 0.5f) * step.y;
        const Speck start{Mix(first.position, up.position, v), Mix(first.travel, up.travel, v)};
        const Speck end{Mix(right.position, across.position, v), Mix(right.travel, across.travel, v)};
        for (int column = 0; column < columns; ++column) {
            const float u = (static_cast<float>(column) + 0.5f) * step.x;
            const Vec3 position = ToVec3(Mix(start.position, end.position, u));
            const Float4 speckTravel = Mix(start.travel, end.travel, u) * area;
            const Float4 speckBody{position.z * area, area, CELL_MASS * step.x * step.y, 0};
            const Lattice::Corners corners(position);
            for (int i = 0; i < 4; ++i) {
                const int point = corners.points[i];
                travel[point] += speckTravel * corners.shares[i];
                body[point] += speckBody * corners.shares[i];
                // Not weighted by share or area, so one deep speck counts in full for all four
                // points around it.
                deepest[point] = std::max(deepest[point], position.z);
            }
        }
    }
}

void SheetField::Average() {
    constexpr float FLOOR_MARGIN = 0.15f;  // for what the blur takes out of a dent
    constexpr float EMPTY_AREA = 1e-9f;
    for (int i = 0; i < COUNT; ++i) {
        // The tiny addition avoids dividing by 0 where no speck fell. Such a point gets travel and
        // depth 0 and, below, mass -1.
        const float perArea = 1 / (body[i][AREA] + EMPTY_AREA);
        travel[i] *= perArea;
        body[i][DEPTH] *= perArea;
        // A heap with three times the resting mass gives 0.5.
        body[i][MASS] = 2 * body[i][MASS] / (body[i][MASS] + 1) - 1;  // 0 at rest, and between -1 and 1
        body[i][FLOOR] = deepest[i] + FLOOR_MARGIN;
    }
    Blur(travel, {1, 2});
    Blur(body, {1, 1, 2});
}

void SheetField::ShapeRelief() {
    constexpr float HOLLOW_LEVELLING = 0.72f;
    constexpr float HEAP_HEIGHT = 0.3f;
    // A copy of the already blurred body, so that `body` itself stays sharp while this one is
    // blurred further.
    surroundings = body;
    Blur(surroundings, {3, 5});
    // Takes away most of the wide average, so broad hollows flatten while small dents stay: an
    // even depth of 1 is left as 0.28. A heap of mass 0.5 comes 0.15 nearer to the viewer.
    for (int i = 0; i < COUNT; ++i)
        relief[i] = body[i][DEPTH] - HEAP_HEIGHT * body[i][MASS] - HOLLOW_LEVELLING * surroundings[i][DEPTH];
}

void SheetField::Blur(std::vector<Float4>& values, std::initializer_list<int> strides) {
    // Along the rows, and written as columns: doing it twice blurs both ways.
    const auto blurAndTranspose = [](const std::vector<Float4>& from, std::vector<Float4>& to, int stride) {
        for (int y = 0; y < SIDE; ++y) {
            const Float4* row = &from[Index(0, y)];
            for (int x = 0; x < SIDE; ++x) {
                // At the edges the outermost point stands in for the neighbours beyond it.
                const Float4 sides = row[std::max(x - stride, 0)] + row[std::min(x + stride, SIDE - 1)];
                // The weights add up to 1, so an even field passes through unchanged.
                to[Index(y, x)] = row[x] * 0.5f + sides * 0.25f;
            }
        }
    };
    // Each stride makes two passes, so the result is back in `values`, in its first orientation.
    for (const int stride : strides) {
        blurAndTranspose(values, scratch, stride);
        blurAndTranspose(scratch, values, stride);
    }
}

}  // namespace quelmora
