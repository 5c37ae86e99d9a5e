/*
 * Keeps a texture's texels as hue, saturation and value, and writes recoloured versions of them.
 * Load fills that store and the average hue, and ChangeArrayHueSaturation reads both without
 * changing them. TintOffsets turns a picked colour into the hue and offsets it expects.
 */
#include "slime/look/texture_tint.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "core/util/numbers.h"
#include "core/util/parallel.h"

namespace quelmora {
namespace {

float GetAverageHue(const Pixels& pixels) {
    // A channel adds up to 255 per texel, so 32 bits could overflow beyond about 4100 texels a
    // side.
    std::uint64_t red = 0, green = 0, blue = 0;
    for (const Color32 texel : pixels.data) {
        red += texel.r;
        green += texel.g;
        blue += texel.b;
    }
    // A hue doesn't depend on brightness, so the sums do as well as the means.
    return ToHsv({static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue)}).h;
}

}  // namespace

void TextureTint::Load(const Pixels& loaded) {
    defaultHSVs.resize(loaded.data.size());
    ForEachSlice(loaded.data.size(), [&](std::size_t first, std::size_t last) {
        // Each texel is written at its own index, so the slices need no lock.
        for (std::size_t i = first; i < last; ++i) defaultHSVs[i] = ToHsv(ToColor(loaded.data[i]));
    });
    defaultTextureHue = GetAverageHue(loaded);
    loadedSize = {loaded.width, loaded.height};
}

void TextureTint::ChangeArrayHueSaturation(Pixels& pixels, float hue, float saturation, float value) const {
    const std::size_t count = pixels.data.size();
    if (count != defaultHSVs.size()) {
        throw std::invalid_argument(
            fmt::format("pixels array size differs from defaultHSVs ({} != {})", count, defaultHSVs.size()));
    }
    // The root is rounded down, so 16 texels pass and 12 fail, as 3 * 3 is 9.
    const auto side = static_cast<std::size_t>(std::sqrt(count));
    if (side * side != count) throw std::runtime_error(fmt::format("Invalid texture size: {}", count));

    // With an average of 0.9 and a wanted hue of 0.1, the shift is 0.2. A texel at 0.95 then comes
    // to 1.15 and wraps to 0.15 with a single subtraction.
    const float shift = hue == KEEP_HUE ? 0 : GameUtils::Mod(hue - defaultTextureHue, 1.0f);
    ForEachSlice(count, [&](std::size_t first, std::size_t last) {
        for (std::size_t i = first; i < last; ++i) {
            const Hsv loaded = defaultHSVs[i];
            const float turned = loaded.h + shift;
            pixels.data[i] = ToColor32(ToColor(
                Hsv{turned >= 1 ? turned - 1 : turned, Clamp01(loaded.s + saturation), Clamp01(loaded.v + value)}));
        }
    });
}

// A saturation of 0.75 becomes +0.5, which lifts a texel from 0.3 to 0.8. A black tint gives a
// value offset of -1, which turns the whole texture black.
Hsv TintOffsets(Color tint) {
    const Hsv hsv = ToHsv(tint);
    return {hsv.h, 2 * hsv.s - 1, 2 * hsv.v - 1};
}

Color ConvertSlimeTextureHSVToColor(float hue, float saturation, float value) {
    return ToColor(Hsv{hue, (saturation + 1) / 2, (value + 1) / 2});
}

}  // namespace quelmora
