#pragma once

#include "engine/math/vectors.h"
#include "engine/render/pixels.h"

namespace quelmora {

/// Pads an upright photo at both sides, to a square at most, so that more of its height survives the crop to the
/// slime's texture. The new columns repeat its edges.
Pixels WidenPhoto(Pixels photo, glm::ivec2 screenSize);

/// Lets some of the slime show through a photo of the same size.
Pixels BlendPhoto(Pixels photo, const Pixels& slime);

}  // namespace quelmora
