#pragma once

#include <vector>

#include "engine/render/pixels.h"

namespace quelmora {

/// The picture and its halvings down to one texel. Transparent texels take the colour of their surroundings, so that
/// filtering draws no dark fringe around a shape.
std::vector<Pixels> BuildMipmaps(const Pixels& picture);

}  // namespace quelmora
