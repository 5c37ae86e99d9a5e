/*
 * Builds the chain of halved pictures in two passes. The first goes down from the full picture to
 * a single texel, averaging colours by alpha; the second goes back up and gives fully transparent
 * texels the colour found one level below, leaving their alpha at 0.
 */
#include "engine/render/mipmaps.h"

#include <algorithm>

namespace quelmora {

namespace {

// Weighting keeps the colour of clear texels out of the mean. One opaque texel with red 200 among
// three clear ones gives red 200 and alpha (255 + 3) / 4 = 64.
Color32 AverageByAlpha(std::initializer_list<Color32> texels) {
    unsigned red = 0, green = 0, blue = 0, alpha = 0;
    for (const Color32 texel : texels) {
        red += texel.r * texel.a;
        green += texel.g * texel.a;
        blue += texel.b * texel.a;
        alpha += texel.a;
    }
    if (alpha == 0) return {};
    const auto mean = [](unsigned sum, unsigned weight) {
        return static_cast<std::uint8_t>((sum + weight / 2) / weight);
    };
    // Alpha rounds up, so that a lone texel's colour reaches the last level.
    return {mean(red, alpha), mean(green, alpha), mean(blue, alpha), static_cast<std::uint8_t>((alpha + 3) / 4)};
}

Pixels Halve(const Pixels& large) {
    Pixels small(std::max(large.width / 2, 1), std::max(large.height / 2, 1));
    for (int y = 0; y < small.height; ++y) {
        const int bottom = y * large.height / small.height;
        // In a picture one texel high, both rows are row 0 and simply count twice; the same goes
        // for columns.
        const int top = std::min(bottom + 1, large.height - 1);
        for (int x = 0; x < small.width; ++x) {
            const int left = x * large.width / small.width;
            const int right = std::min(left + 1, large.width - 1);
            small.At(x, y) = AverageByAlpha(
                {large.At(left, bottom), large.At(right, bottom), large.At(left, top), large.At(right, top)});
        }
    }
    return small;
}

void ColorTransparentTexels(Pixels& large, const Pixels& small) {
    for (int y = 0; y < large.height; ++y) {
        for (int x = 0; x < large.width; ++x) {
            if (large.At(x, y).a != 0) continue;
            // The clamp matters for odd sizes: a width of 3 halves to 1, and x = 2 would otherwise
            // read column 1.
            const Color32 around = small.At(std::min(x / 2, small.width - 1), std::min(y / 2, small.height - 1));
            large.At(x, y) = {around.r, around.g, around.b, 0};
        }
    }
}

}  // namespace

std::vector<Pixels> BuildMipmaps(const Pixels& picture) {
    // 4 x 2 gives the levels 4 x 2, 2 x 1 and 1 x 1. An empty picture stays a single empty level.
    std::vector<Pixels> levels{picture};
    while (levels.back().data.size() > 1) levels.push_back(Halve(levels.back()));
    // Smallest level first, so that colour found far away has already reached a level when the
    // next larger one reads from it.
    for (std::size_t level = levels.size() - 1; level > 0; --level) {
        ColorTransparentTexels(levels[level - 1], levels[level]);
    }
    return levels;
}

}  // namespace quelmora
