#pragma once

#include <array>
#include <string>

#include "engine/math/color.h"

namespace quelmora {

/// What certain built-in slimes are given shortly after they are loaded; see `PresetTintsOf`.
struct PresetLook {
    std::array<Color, 6> colors;
    std::string normalMap;  ///< the name of a texture
};

}  // namespace quelmora
