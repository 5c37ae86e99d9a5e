/*
 * Mixes paint into a picture texel by texel: Dip sets the colour, BeginStroke and Swell the size
 * and strength that Dab uses.
 */
#include "fun/painting/paint_brush.h"

#include "core/util/numbers.h"
#include "fun/dab.h"

namespace quelmora {

void PaintBrush::Dip(Color color, bool asRainbow) {
    paintHSV = TintOffsets(color);
    isRainbow = asRainbow;
}

void PaintBrush::BeginStroke() {
    paintRadius = SMALLEST_RADIUS;
    alpha = FAINTEST;
}

void PaintBrush::Swell() {
    constexpr float RADIUS_GROWTH = 1.01f;
    constexpr float ALPHA_GROWTH = 1.05f;
    // After BeginStroke, the radius grows from 10 to its limit of 22 in 80 calls, and alpha from
    // 0.15 to 0.5 in 25.
    paintRadius = std::min(paintRadius * RADIUS_GROWTH, LARGEST_RADIUS);
    alpha = std::min(alpha * ALPHA_GROWTH, STRONGEST);
}

void PaintBrush::Dab(Pixels& picture, const TextureTint& shading, glm::ivec2 center) {
    constexpr float RAINBOW_STEP = 0.02f;
    const int radius = static_cast<int>(paintRadius);
    const int shadingWidth = 2 * picture.width;
    ForEachTexelOfDab(picture, center, radius, [&](int x, int y, float depth) {
        const Hsv plain = shading.DefaultHSVs()[2 * y * shadingWidth + 2 * x];
        // Each texel keeps its distance from the texture's default hue: 0.7 where the default is
        // 0.6, painted with 0.95, gives 1.05, which wraps to 0.05.
        const Hsv paint{GameUtils::Mod(plain.h - shading.DefaultTextureHue() + paintHSV.h, 1),
                        Clamp01(plain.s + paintHSV.s), Clamp01(plain.v + paintHSV.v)};
        picture.At(x, y) = Mixed(picture.At(x, y), ToColor(paint), alpha * depth / static_cast<float>(radius * radius));
    });
    // Fifty dabs go once round the hues; stepping after the loop keeps one dab in one hue.
    if (isRainbow) paintHSV.h = GameUtils::Mod(paintHSV.h + RAINBOW_STEP, 1);
}

}  // namespace quelmora
