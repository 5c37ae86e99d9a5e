#include "slime/decorations/piece_spots.h"

#include <cmath>
#include <limits>

namespace quelmora {
namespace {

constexpr Vec2 LAST_VERTEX{Grid::X_MAX - 1, Grid::Y_MAX - 1};

/// The nearest grid point within the limits; the lower limit for what isn't a number.
Vec2 NearestWithin(Vec2 point, Rect limits) {
    const auto nearest = [&](int axis) {
        return std::fmin(std::fmax(std::nearbyint(point[axis]), limits.min[axis]), limits.max[axis]);
    };
    return {nearest(0), nearest(1)};
}

Rect CellsOf(Rect area) {
    constexpr Vec2 MARGIN{2, 1};
    const Rect inner{Vec2(1), LAST_VERTEX - 1.0f};
    const Vec2 first = NearestWithin(area.min * LAST_VERTEX - MARGIN, inner);
    return {first, NearestWithin(area.max * LAST_VERTEX + MARGIN, {first, inner.max})};
}

/// A random point of a plot. In the plot that holds the centre it stays close to that, so that even a kind with a
/// handful of large pieces has one in the middle.
Vec2 Jitter(Vec2 corner, Vec2 size, Vec2 center, const Chance& chance) {
    constexpr float CENTER_REACH = 3;
    if (glm::all(glm::lessThan(corner, center)) && glm::all(glm::lessThanEqual(center, corner + size))) {
        corner = glm::max(corner, center - CENTER_REACH);
        size = glm::min(size, 2 * CENTER_REACH);
    }
    const auto offset = [&chance](float room) { return room > 1 ? chance.uniform(0, room - 1) : 0; };
    return corner + Vec2{offset(size.x), offset(size.y)};
}

}  // namespace

PieceSpots::PieceSpots(Rect area, int count, const Chance& chance) {
    if (count <= 0) return;
    constexpr float ROUNDING_MARGIN = 0.01f;
    const Rect cells = CellsOf(area);
    const Vec2 center = glm::floor(cells.Center());
    const Vec2 inside = glm::max(cells.Size() - 1.0f, 1.0f);
    const auto total = static_cast<float>(count);
    const float columns = std::max(1.0f, std::floor(inside.x / std::sqrt(inside.x * inside.y / total)));

    Vec2 plot = cells.Size() / Vec2(columns, std::ceil(total / columns));
    Vec2 corner = cells.min;
    for (int placed = 1; placed <= count; ++placed) {
        const glm::ivec2 spot = NearestWithin(Jitter(corner, plot, center, chance), cells);
        spots.push_back(Grid::Vi(spot.x, spot.y));

        corner.x += plot.x;
        if (corner.x <= cells.max.x + ROUNDING_MARGIN - plot.x) continue;
        corner = {cells.min.x, corner.y + plot.y};
        // A last row that isn't full spreads over the whole width.
        const auto left = static_cast<float>(count - placed);
        if (left >= 1 && left < columns) plot.x = cells.Size().x / left;
    }
}

int PieceSpots::TakeNearest(const SlimeSheet& sheet, Vec2 point) {
    constexpr float CLOSE_ENOUGH = 1;
    std::size_t best = 0;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t tried = 0; tried < spots.size() && bestDistance >= CLOSE_ENOUGH; ++tried) {
        const std::size_t i = (searchStart + tried) % spots.size();
        const float distance = glm::distance(Vec2(sheet.Position(spots[i])), point);
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    const int vertex = spots.at(best);
    spots[best] = spots.back();
    spots.pop_back();
    searchStart = best + 1;
    return vertex;
}

}  // namespace quelmora
