#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/render/pixels.h"

namespace quelmora {

/// Things that float in a slime, told in a way that suits any tint: red is half the factor on the slime's colour, green
/// whitens it, blue is where it can glint and alpha at which tilt it does.
/// Each of `scatters` is {"kind": "bubble", "bead", "cube" or "flake", "count", "radius": [least, most] in texels} and
/// optionally "strength" and "seed". Later ones lie over earlier ones.
Pixels PaintInclusions(const nlohmann::json& scatters);

}  // namespace quelmora
