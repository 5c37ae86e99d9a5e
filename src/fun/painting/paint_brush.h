#pragma once

#include "engine/math/vectors.h"
#include "engine/render/pixels.h"
#include "slime/look/texture_tint.h"

namespace quelmora {

/// Paints in a colour while keeping the shading of the slime's own texture. A stroke starts small and faint, and
/// swells as it goes on.
class PaintBrush {
public:
    /// A rainbow starts at the colour's hue and turns with every dab.
    void Dip(Color color, bool asRainbow);

    void BeginStroke();
    void Swell();

    /// The texture behind `shading` is twice as wide and high as `picture`.
    void Dab(Pixels& picture, const TextureTint& shading, glm::ivec2 center);

private:
    static constexpr float SMALLEST_RADIUS = 10;
    static constexpr float LARGEST_RADIUS = 22;
    static constexpr float FAINTEST = 0.15f;
    static constexpr float STRONGEST = 0.5f;

    Hsv paintHSV;  ///< a hue, and offsets of saturation and value
    bool isRainbow = false;
    float paintRadius = LARGEST_RADIUS;
    float alpha = 0.4f;
};

}  // namespace quelmora
