#pragma once

#include "bake/art/svg.h"
#include "bake/slimes/blob_surface.h"
#include "bake/slimes/studio.h"

namespace quelmora {

/// A baked slime as the game shows it just after loading it.
Pixels PhotographIcon(Studio& studio, const std::string& slime, int side);

/// A blob of that slime in the shape of the outline, with a shadow under it.
Pixels PhotographBlob(Studio& studio, const std::string& slime, const Svg& outline, BlobSurface surface, int side);

}  // namespace quelmora
