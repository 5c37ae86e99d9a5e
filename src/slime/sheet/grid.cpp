#include "slime/sheet/grid.h"

#include <cmath>

namespace quelmora {

Vec2 Grid::Fraction(int x, int y) { return Vec2(x, y) / Vec2(X_MAX - 1, Y_MAX - 1); }

Vec3 Grid::DomePosition(int x, int y) {
    constexpr float RADIUS = 0.6f * X_MAX;
    constexpr float FLATTENING = 0.01f;
    const Vec2 offset(x - X_MID, y - Y_MID);
    const float height = std::sqrt(std::max(0.0f, RADIUS * RADIUS - offset.x * offset.x - offset.y * offset.y));
    return {SIZE * Fraction(x, y) - SIZE / 2.0f, SIZE.x * (-height / X_MAX) * FLATTENING};
}

Vec3 Grid::RestPosition(int x, int y) {
    constexpr float RIPPLE_HEIGHT = 0.2f;
    constexpr float CELLS_PER_RADIAN = 10;
    return DomePosition(x, y) + Vec3(0, 0, RIPPLE_HEIGHT * std::sin(static_cast<float>(x + y) / CELLS_PER_RADIAN));
}

std::vector<std::uint16_t> Grid::Triangles() {
    std::vector<std::uint16_t> corners;
    for (int y = 0; y < Y_MAX - 1; ++y) {
        for (int x = 0; x < X_MAX - 1; ++x) {
            for (const int corner :
                 {Vi(x, y), Vi(x, y + 1), Vi(x + 1, y + 1), Vi(x + 1, y + 1), Vi(x + 1, y), Vi(x, y)}) {
                corners.push_back(static_cast<std::uint16_t>(corner));
            }
        }
    }
    return corners;
}

}  // namespace quelmora
