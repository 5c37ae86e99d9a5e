#pragma once

#include "engine/render/pixels.h"

namespace quelmora {

/// The part of `source` between two corners, in pixels, filtered to a new size. Swapped corners mirror it.
Pixels Resample(const Pixels& source, Vec2 from, Vec2 to, glm::ivec2 size);

}  // namespace quelmora
