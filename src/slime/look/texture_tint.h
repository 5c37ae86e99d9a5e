#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/render/pixels.h"

namespace quelmora {

/// Recolours a texture, always from the colours that it was loaded with.
class TextureTint {
public:
    /// As a hue, leaves every texel's hue as it is.
    static constexpr float KEEP_HUE = -1;

    TextureTint() = default;
    explicit TextureTint(const Pixels& loaded) { Load(loaded); }

    /// Starts over from another texture, keeping its megabytes of memory.
    void Load(const Pixels& loaded);

    /// Fills `pixels`, which must be square and of the loaded size, with the opaque texture: its hues turned so that
    /// their average is `hue`, and the two offsets added to its saturation and value.
    void ChangeArrayHueSaturation(Pixels& pixels, float hue, float saturation, float value) const;

    /// Row by row.
    const std::vector<Hsv>& DefaultHSVs() const { return defaultHSVs; }
    /// The hue of the average colour.
    float DefaultTextureHue() const { return defaultTextureHue; }
    glm::ivec2 LoadedSize() const { return loadedSize; }

private:
    std::vector<Hsv> defaultHSVs;
    glm::ivec2 loadedSize{0};
    float defaultTextureHue = 0;
};

/// A tint's hue, and its saturation and value as offsets from -1 to 1: at one half they change nothing.
Hsv TintOffsets(Color tint);
/// The inverse of `TintOffsets`.
Color ConvertSlimeTextureHSVToColor(float hue, float saturation, float value);

}  // namespace quelmora
