#pragma once

#include "engine/math/vectors.h"

namespace quelmora {

/// The sheet's rows and columns. Column x grows with local x, row y with local y, and the viewer is at negative z.
namespace Grid {

constexpr int X_MAX = 41;  ///< vertices in a row
constexpr int Y_MAX = 41;
constexpr int X_MID = X_MAX / 2;
constexpr int Y_MID = Y_MAX / 2;
constexpr int VERTEX_COUNT = X_MAX * Y_MAX;
constexpr Vec2 SIZE{10, 10};
constexpr Vec2 SPACING{SIZE.x / (X_MAX - 1), SIZE.y / (Y_MAX - 1)};

/// The index of a vertex.
constexpr int Vi(int x, int y) { return x + y * X_MAX; }
constexpr bool IsBorder(int x, int y) { return x == 0 || y == 0 || x == X_MAX - 1 || y == Y_MAX - 1; }

/// From (0, 0) at the first vertex to (1, 1) at the last.
Vec2 Fraction(int x, int y);
/// The shallow dome on which the springs are at rest.
Vec3 DomePosition(int x, int y);
/// The dome with a ripple, which is what the sheet settles toward.
Vec3 RestPosition(int x, int y);

}  // namespace Grid

}  // namespace quelmora
