#pragma once

#include <algorithm>

#include "engine/math/vectors.h"
#include "engine/render/pixels.h"

namespace quelmora {

/// Calls `touch(x, y, depth)` for each texel of the picture within `radius` of `center`. The depth is the squared
/// radius less the squared distance: 0 on the rim, and greatest in the middle.
template <class Touch>
void ForEachTexelOfDab(const Pixels& picture, glm::ivec2 center, int radius, Touch touch) {
    const glm::ivec2 from = glm::max(center - radius, 0);
    const glm::ivec2 end = glm::min(center + radius + 1, glm::ivec2(picture.width, picture.height));
    for (int y = from.y; y < end.y; ++y) {
        for (int x = from.x; x < end.x; ++x) {
            const int depth = radius * radius - (x - center.x) * (x - center.x) - (y - center.y) * (y - center.y);
            if (depth >= 0) touch(x, y, static_cast<float>(depth));
        }
    }
}

/// A texel with that share of `paint` in it.
inline Color32 Mixed(Color32 texel, Color paint, float share) {
    return ToColor32(paint * share + ToColor(texel) * (1 - share));
}

}  // namespace quelmora
