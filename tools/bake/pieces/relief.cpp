#include "bake/pieces/relief.h"

#include <cmath>

namespace quelmora {

Relief::Relief(const Pixels& picture) : Relief(picture.width) {
    std::transform(picture.data.begin(), picture.data.end(), values.begin(),
                   [](Color32 pixel) { return ToColor(pixel).a; });
}

// A membrane under even pressure obeys laplace(u) = u / bevel² - 1. On a disc without a bevel that gives
// u = (R² - r²) / 4, so the height of a ball is 2 sqrt(u). It is solved by red-black over-relaxation.
Relief Relief::Inflated(float bevel) const {
    constexpr float OVER_RELAXATION = 1.93f;
    constexpr int SWEEPS = 160;

    std::vector<int> inside;
    for (const int parity : {0, 1}) {
        for (int y = 1; y < side - 1; ++y) {
            for (int x = 1 + (y + parity) % 2; x < side - 1; x += 2) {
                if (At(x, y) > 0) inside.push_back(y * side + x);
            }
        }
    }

    Relief membrane(side);
    std::vector<float>& u = membrane.values;
    const float share = 1 / (4 + 1 / (bevel * bevel));
    for (int sweep = 0; sweep < SWEEPS; ++sweep) {
        for (const int i : inside) {
            const float balanced = (u[i - 1] + u[i + 1] + u[i - side] + u[i + side] + 1) * share * values[i];
            u[i] += OVER_RELAXATION * (balanced - u[i]);
        }
    }
    for (float& height : u) height = 2 * std::sqrt(std::max(height, 0.0f));
    return membrane;
}

Relief Relief::Blurred(int radius) const {
    // Two boxes along each axis make a tent, which is soft enough.
    Relief blurred = *this;
    for (int pass = 0; pass < 4; ++pass) blurred = blurred.BoxBlurredAndTransposed(radius);
    return blurred;
}

Relief Relief::BoxBlurredAndTransposed(int radius) const {
    Relief result(side);
    for (int y = 0; y < side; ++y) {
        float sum = 0;
        for (int x = -radius; x < side; ++x) {
            sum += At(x + radius, y) - At(x - radius - 1, y);
            if (x >= 0) result.values[x * side + y] = sum / static_cast<float>(2 * radius + 1);
        }
    }
    return result;
}

}  // namespace quelmora
