/*
 * Computes where each vertex lies at rest: the dome gives the springs their lengths, and the
 * rippled dome gives the sheet its shape.
 */
#include "slime/sheet/grid.h"

#include <cmath>

namespace quelmora {

Vec2 Grid::Fraction(int x, int y) { return Vec2(x, y) / Vec2(X_MAX - 1, Y_MAX - 1); }

Vec3 Grid::DomePosition(int x, int y) {
    constexpr float RADIUS = 0.6f * X_MAX;
    constexpr float FLATTENING = 0.01f;
    const Vec2 offset(x - X_MID, y - Y_MID);
    // The radius is 24.6 cells, so the corners, 28.3 cells out, are clamped to height 0, and the
    // centre comes to z = -0.06.
    const float height = std::sqrt(std::max(0.0f, RADIUS * RADIUS - offset.x * offset.x - offset.y * offset.y));
    return {SIZE * Fraction(x, y) - SIZE / 2.0f, SIZE.x * (-height / X_MAX) * FLATTENING};
}

Vec3 Grid::RestPosition(int x, int y) {
    constexpr float RIPPLE_HEIGHT = 0.2f;
    constexpr float CELLS_PER_RADIAN = 10;
    return DomePosition(x, y) + Vec3(0, 0, RIPPLE_HEIGHT * std::sin(static_cast<float>(x + y) / CELLS_PER_RADIAN));
}

}  // namespace quelmora
