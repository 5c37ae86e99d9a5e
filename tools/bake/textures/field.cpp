#include "bake/textures/field.h"

namespace quelmora {

namespace {

/// A box blur along the rows that leaves its result transposed, so that a second one does the columns.
Field BlurRowsAndTranspose(const Field& field, int radius) {
    Field blurred;
    for (int y = 0; y < TEXTURE_SIDE; ++y) {
        float sum = 0;
        for (int x = -radius; x <= radius; ++x) sum += field.At(x, y);
        for (int x = 0; x < TEXTURE_SIDE; ++x) {
            blurred.At(y, x) = sum / static_cast<float>(2 * radius + 1);
            sum += field.At(x + radius + 1, y) - field.At(x - radius, y);
        }
    }
    return blurred;
}

}  // namespace

Vec2 Gradient(const Field& field, int x, int y) {
    const Vec2 rise{field.At(x + 1, y) - field.At(x - 1, y), field.At(x, y + 1) - field.At(x, y - 1)};
    return rise * (TEXTURE_SIDE / 2.0f);
}

Field Blurred(Field field, int radius) {
    constexpr int PASSES = 4;  // twice each way, which is near enough to a bell curve
    for (int pass = 0; pass < PASSES; ++pass) field = BlurRowsAndTranspose(field, radius);
    return field;
}

}  // namespace quelmora
